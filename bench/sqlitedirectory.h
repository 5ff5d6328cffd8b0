#pragma once
// The SQLite peer of a directory file: one table `entries` holding the ten parts of each row, with
// the indexes a competent design gives the directory's lookups: the phone number; last, first and
// middle name; town, street and building. Absent values are NULL.

#include <QString>
#include <memory>
#include <vector>

#include "bench/directorygenerator.h"
#include "bench/sqlitedatabase.h"
#include "engine/records/records.h"

// The columns in the order of DirectoryRow, for SELECT lists.
inline constexpr const char* kSqliteEntryColumns =
    "phone, last_name, first_name, middle_name, town, street, building, building_part, flat, "
    "flat_letter";

// Creates the database file at `path` (removing an existing one) and imports the rows: one
// transaction, one prepared insert, the indexes built after the rows.
void ImportIntoSqlite(const std::vector<DirectoryRow>& rows, const QString& path);

// Opens the database for the lookups of a read-only directory: memory-mapped, as such a
// database is best read.
std::unique_ptr<SqliteDatabase> OpenSqliteDirectory(const QString& path);

// The current row of a statement that selects kSqliteEntryColumns, as a record in the form the
// directory file reader gives: integers for the phone, building and apartment, texts otherwise.
void ReadSqliteEntry(const SqliteStatement& statement, TPhoneRecord& rec);
