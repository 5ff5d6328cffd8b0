/*
 * Builds the provider text for an Access file and later takes the file path back out of such a
 * text to open the database. AccessConnectionString and DataSourceOf must agree on the "Data
 * Source=" and ";Persist Security Info=" markers, since the path is whatever stands between them.
 * The connection object holds at most one open database, and a null pointer means closed.
 */
#include "app/import/accessconnection.h"

#include <QFileInfo>

#include "app/importrun/accessdatabase.h"
#include "engine/core/errors.h"
#include "engine/platform/locales.h"

namespace {

constexpr char kAceConnection[] = "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=%1;Persist Security Info=False";
constexpr char kJetConnection[] = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%1;Persist Security Info=False";
constexpr char kDataSource[] = "Data Source=";
constexpr char kSecurityInfo[] = ";Persist Security Info=";

// The path between "Data Source=" and the text the connection puts after it; a path may hold
// semicolons, so the end is looked for from the right.
QString DataSourceOf(const QString& connectionString) {
    const qsizetype start = connectionString.indexOf(QLatin1String(kDataSource));
    const qsizetype end = connectionString.lastIndexOf(QLatin1String(kSecurityInfo));
    // A missing end marker gives -1, which is below any valid start, so this test covers both
    // markers.
    if (start < 0 || end < start)
        throw InvalidValueError(QString("connection \"%1\" names no data source").arg(connectionString));
    // sizeof counts the terminating zero, hence the minus one: 13 - 1 = 12 characters. For "Data
    // Source=/x/a;b.mdb;Persist Security Info=False" start is 0, from is 12 and end is 22, which
    // yields "/x/a;b.mdb".
    const qsizetype from = start + qsizetype(sizeof kDataSource) - 1;
    return connectionString.mid(from, end - from);
}

}  // namespace

QString AccessConnectionString(const QString& path) {
    // A path without an extension gives just ".", which selects the Jet provider.
    const QString extension = u'.' + QFileInfo(path).suffix();
    // The user locale's comparison, letter case ignored.
    const bool ace = CollatorCompare(extension, u".accdb", 0, false) == 0;
    return QString::fromLatin1(ace ? kAceConnection : kJetConnection).arg(path);
}

TADOConnection::TADOConnection() = default;
// Defined here because the unique_ptr needs the complete TAccessDatabase, which the header only
// declares.
TADOConnection::~TADOConnection() = default;

void TADOConnection::Open(const QString& connectionString) {
    // Closing first means that a failed open leaves the connection closed, not on the previous
    // database.
    Close();
    database_ = std::make_unique<TAccessDatabase>(DataSourceOf(connectionString));
}

void TADOConnection::Close() { database_.reset(); }

QString TADOConnection::FileName() const { return database_ ? database_->FileName() : QString(); }

QStringList TADOConnection::TableNames() const { return database_ ? database_->TableNames() : QStringList(); }
