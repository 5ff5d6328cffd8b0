#pragma once
// An Access database (.mdb of JET3 or JET4, .accdb of ACE), opened through mdbtools with its
// catalog read; the stand-in for the connection through the Jet and ACE providers. JET3 texts are
// read as mdbtools reads them (cp1252, or the MDB_JET3_CHARSET of the environment).

#include <QString>
#include <QStringList>
#include <memory>

struct S_MdbTableDef;

// Frees a table definition that mdbtools read.
struct TAccessTableFree {
    void operator()(S_MdbTableDef* table) const;
};
using TAccessTableDef = std::unique_ptr<S_MdbTableDef, TAccessTableFree>;

class TAccessDatabase {
public:
    // Throws FileAccessError when the file cannot be opened and CorruptFileError naming the file
    // when it is no Access database, or is encrypted or damaged so that its catalog cannot be read.
    explicit TAccessDatabase(const QString& fileName);
    ~TAccessDatabase();
    TAccessDatabase(const TAccessDatabase&) = delete;
    TAccessDatabase& operator=(const TAccessDatabase&) = delete;

    const QString& FileName() const { return fileName_; }
    // The names of the user tables, in catalog order; system tables are left out.
    QStringList TableNames() const;
    // The definition of the user table `name` (letter case ignored), with its columns read; it
    // is valid while the database is open. Throws InvalidValueError naming the file and the table
    // when there is none and CorruptFileError when it cannot be read.
    TAccessTableDef ReadTable(const QString& name) const;

private:
    struct Handle;
    [[noreturn]] void Damaged(const QString& fault) const;

    QString fileName_;
    std::unique_ptr<Handle> handle_;
};
