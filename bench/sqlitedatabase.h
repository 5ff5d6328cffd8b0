#pragma once
// A thin owner of an SQLite connection and its prepared statements for the benchmarks. Every
// failure throws std::runtime_error with SQLite's message.

#include <QString>
#include <cstdint>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

// The bytes of heap SQLite holds in this process (its page caches above all).
std::int64_t SqliteHeapBytes();

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const std::string& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters count from 1. 0 and the empty text are bound as NULL, the absent value.
    void BindNumber(int parameter, std::int64_t value);
    // The text must live until the statement is reset.
    void BindText(int parameter, const QString& text);
    // True while a row is there.
    bool Step();
    void Reset();

    std::int64_t ColumnNumber(int column) const;
    QString ColumnText(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

class SqliteDatabase {
public:
    // Opens (or creates) the database file.
    explicit SqliteDatabase(const QString& path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    void Execute(const std::string& sql);
    std::unique_ptr<SqliteStatement> Prepare(const std::string& sql);

private:
    sqlite3* db_ = nullptr;
};
