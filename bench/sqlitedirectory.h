#pragma once
// The SQLite peer of a directory file, set up as a competent engineer would set it up for the
// directory's lookups:
// - one table `entries` holding the ten parts of each row (absent values NULL), and beside each
//   name and address text a shadow column of its upper-cased form (`last_key` ...), because
//   SQLite's own upper() and NOCASE fold only ASCII and the directory's searches ignore the letter
//   case of Cyrillic texts;
// - the indexes of the directory file's three stored orders: the phone; last, first and middle
//   name; town, street and building (on the shadow columns);
// - ANALYZE run after the indexes are built, so the planner knows how selective each column is
//   (it then skips over a leading column of few values, such as the town);
// - read through a memory map of the whole database and a 64 MB page cache.
// Queries bind the upper-cased form of a text condition (KeyText) against the shadow column.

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

// The statements that set up a connection for reading, as written above.
inline constexpr const char* kSqliteReadSetUp = "PRAGMA mmap_size = 4294967296; PRAGMA cache_size = -65536";

// Creates the database file at `path` (removing an existing one) and imports the rows: one
// transaction, one prepared insert, the indexes built after the rows, then ANALYZE.
void ImportIntoSqlite(const std::vector<DirectoryRow>& rows, const QString& path);

// Opens the database for the lookups of a read-only directory, set up as written above.
std::unique_ptr<SqliteDatabase> OpenSqliteDirectory(const QString& path);

// The form of a text condition that the shadow columns hold.
QString KeyText(const QString& text);

// The current row of a statement that selects kSqliteEntryColumns, as a record in the form the
// directory file reader gives: integers for the phone, building and apartment, texts otherwise.
void ReadSqliteEntry(const SqliteStatement& statement, TPhoneRecord& rec);
