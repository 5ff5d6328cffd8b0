#pragma once
// The connection to an Access database the source page opens, the stand-in for the ADO
// connection through the Jet and ACE providers: its connection text is built as the providers
// take it, and opening it opens the database file the text names through mdbtools.

#include <QString>
#include <QStringList>
#include <memory>

class TAccessDatabase;

// The connection text for the database `path`: the ACE provider for an ".accdb" extension in any
// letter case, the Jet provider for ".mdb" and any other extension.
QString AccessConnectionString(const QString& path);

class TADOConnection {
public:
    TADOConnection();
    ~TADOConnection();

    // Opens the database that the "Data Source=" of `connectionString` names, closing any open
    // one first. Throws as TAccessDatabase does.
    void Open(const QString& connectionString);
    void Close();
    bool Connected() const { return database_ != nullptr; }
    // The file of the open database; empty when closed.
    QString FileName() const;
    // The names of the user tables; empty when closed.
    QStringList TableNames() const;

private:
    std::unique_ptr<TAccessDatabase> database_;
};
