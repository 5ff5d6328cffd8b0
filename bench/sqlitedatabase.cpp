/*
 * A thin layer over the SQLite C interface that turns error codes into exceptions and ties handles
 * to object lifetimes. A database opens the connection and prepares statements that borrow it, so
 * statements must be destroyed before their database. A statement is used in a cycle: bind, step
 * while rows come, read columns, reset.
 */
#include "bench/sqlitedatabase.h"

#include <sqlite3.h>
#include <stdexcept>

namespace {

// The message belongs to the connection's latest call, so this has to run before any other call on
// it.
[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error("SQLite: " + what + ": " + sqlite3_errmsg(db));
}

void Check(sqlite3* db, int status, const std::string& what) {
    if (status != SQLITE_OK) Fail(db, what);
}

}  // namespace

std::int64_t SqliteHeapBytes() {
    return sqlite3_memory_used();
}

SqliteStatement::SqliteStatement(sqlite3* db, const std::string& sql) : db_(db) {
    // Only the first statement in the text is compiled; the rest would be ignored.
    Check(db_, sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement_, nullptr), sql);
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

void SqliteStatement::BindNumber(int parameter, std::int64_t value) {
    // Zero stands for no number in the rows and is stored as NULL; ColumnNumber reads NULL back as
    // 0. Parameters count from 1, columns from 0.
    const int status = value == 0 ? sqlite3_bind_null(statement_, parameter)
                                  : sqlite3_bind_int64(statement_, parameter, value);
    Check(db_, status, "bind");
}

void SqliteStatement::BindText(int parameter, const QString& text) {
    // The length is in bytes, so 5 UTF-16 units pass as 10. SQLITE_STATIC means SQLite makes no
    // copy: the caller's string must stay alive and unchanged until the statement has been stepped
    // or the parameter is bound again.
    const int status =
        text.isEmpty() ? sqlite3_bind_null(statement_, parameter)
                       : sqlite3_bind_text16(statement_, parameter, text.utf16(),
                                             static_cast<int>(text.size() * 2), SQLITE_STATIC);
    Check(db_, status, "bind");
}

bool SqliteStatement::Step() {
    const int status = sqlite3_step(statement_);
    if (status == SQLITE_ROW) return true;
    if (status != SQLITE_DONE) Fail(db_, "step");
    return false;
}

void SqliteStatement::Reset() {
    // Bindings survive a reset. If the last step failed, sqlite3_reset reports that error again,
    // so this throws too.
    Check(db_, sqlite3_reset(statement_), "reset");
}

std::int64_t SqliteStatement::ColumnNumber(int column) const {
    return sqlite3_column_int64(statement_, column);
}

QString SqliteStatement::ColumnText(int column) const {
    // The text is fetched before its length, since the conversion to UTF-8 can change the byte
    // count. NULL gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement_, column));
}

SqliteDatabase::SqliteDatabase(const QString& path) {
    const int status = sqlite3_open(path.toUtf8().constData(), &db_);
    if (status != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails. Its message is copied
        // before closing frees it, and closing happens here because the destructor does not run
        // after a throwing constructor.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("SQLite: open " + path.toStdString() + ": " + message);
    }
}

SqliteDatabase::~SqliteDatabase() {
    sqlite3_close(db_);
}

void SqliteDatabase::Execute(const std::string& sql) {
    Check(db_, sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), sql);
}

std::unique_ptr<SqliteStatement> SqliteDatabase::Prepare(const std::string& sql) {
    return std::make_unique<SqliteStatement>(db_, sql);
}
