/*
 * Loads generated rows into one SQLite table and turns selected rows back into records. The import
 * sends each row through BindRow into one prepared insert, with KeyText giving the form of the
 * texts that the name and address indexes work on, so a lookup's condition has to pass through
 * KeyText too. kCreateTable, kInsert, BindRow and kColumnParts rely on one column order and have
 * to change together.
 */
#include "bench/sqlitedirectory.h"

#include <QFile>
#include <array>

#include "engine/platform/textcase.h"

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE entries (phone INTEGER, last_name TEXT, first_name TEXT, middle_name TEXT, "
    "town TEXT, street TEXT, building INTEGER, building_part TEXT, flat INTEGER, "
    "flat_letter TEXT, last_key TEXT, first_key TEXT, middle_key TEXT, town_key TEXT, street_key TEXT)";
constexpr const char* kCreateIndexes =
    "CREATE INDEX entries_phone ON entries (phone);"
    "CREATE INDEX entries_name ON entries (last_key, first_key, middle_key);"
    "CREATE INDEX entries_address ON entries (town_key, street_key, building);";
// A bulk load: no journal, no waiting for the disk, a page cache of 256 MB for the index builds.
constexpr const char* kBulkLoadSetUp =
    "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA cache_size = -262144";
constexpr const char* kInsert =
    "INSERT INTO entries VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)";

// The parts of the columns, in column order.
constexpr std::array<TRecordPart, kRecordPartCount> kColumnParts = {
    rpPhone, rpLastName, rpFirstName, rpMiddleName, rpTown,
    rpStreet, rpBuilding, rpBuildingC, rpFlat, rpFlatC,
};

void BindRow(SqliteStatement& insert, const DirectoryRow& row) {
    insert.BindNumber(1, row.Phone);
    insert.BindText(2, row.LastName);
    insert.BindText(3, row.FirstName);
    insert.BindText(4, row.MiddleName);
    insert.BindText(5, row.Town);
    insert.BindText(6, row.Street);
    insert.BindNumber(7, row.Building);
    insert.BindText(8, row.BuildingC);
    insert.BindNumber(9, row.Flat);
    insert.BindText(10, row.FlatC);
    // The shadow columns follow the ten plain ones in the order of the list below: Town is fourth
    // there, so its key goes to parameter 14, town_key.
    int parameter = 11;
    for (const QString* text : {&row.LastName, &row.FirstName, &row.MiddleName, &row.Town, &row.Street})
        insert.BindText(parameter++, KeyText(*text));
}

}  // namespace

void ImportIntoSqlite(const std::vector<DirectoryRow>& rows, const QString& path) {
    // An existing file could already hold `entries`, and CREATE TABLE would then fail.
    QFile::remove(path);
    SqliteDatabase db(path);
    db.Execute(kBulkLoadSetUp);
    // Without an open transaction SQLite would commit each insert separately, which slows a large
    // load.
    db.Execute("BEGIN");
    db.Execute(kCreateTable);
    const auto insert = db.Prepare(kInsert);
    for (const DirectoryRow& row : rows) {
        BindRow(*insert, row);
        insert->Step();
        // A stepped statement must be reset before it can be bound again for the next row.
        insert->Reset();
    }
    db.Execute(kCreateIndexes);
    db.Execute("COMMIT");
    db.Execute("ANALYZE");
}

std::unique_ptr<SqliteDatabase> OpenSqliteDirectory(const QString& path) {
    auto db = std::make_unique<SqliteDatabase>(path);
    // These settings belong to the connection, not to the file, so each open has to repeat them.
    db->Execute(kSqliteReadSetUp);
    return db;
}

QString KeyText(const QString& text) {
    return WideUpperCase(text);
}

void ReadSqliteEntry(const SqliteStatement& statement, TPhoneRecord& rec) {
    // The column number is also the index into kColumnParts, so the SELECT list must begin with
    // kSqliteEntryColumns.
    for (int column = 0; column < kRecordPartCount; ++column) {
        const TRecordPart part = kColumnParts[column];
        if (IsNumberPart(part))
            rec.Values[part] = static_cast<int>(statement.ColumnNumber(column));
        else
            rec.Values[part] = statement.ColumnText(column);
    }
}
