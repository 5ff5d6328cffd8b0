/*
 * Opens a database file, reads its catalog once and answers all table queries from that catalog.
 * The constructor checks the file's size before mdbtools opens it, then gives the open database to
 * Handle, which closes it even if a later step of the constructor throws. TableNames and ReadTable
 * go through the same filter, so a listed name can also be looked up.
 */
#include "app/importrun/accessdatabase.h"

#include <QFile>
#include <QFileInfo>
#include <mdbtools.h>
#include <vector>

#include "engine/core/errors.h"

namespace {

// The smallest page of the formats (JET3); every database is a whole number of pages.
constexpr qint64 kSmallestPage = 2048;

QString EntryName(const MdbCatalogEntry& entry) { return QString::fromUtf8(entry.object_name); }

// The name prefixes are tested besides the system flag, so a table such as "MSysObjects" is left
// out even if its flag is not set.
bool IsUserTable(MdbCatalogEntry& entry) {
    if (entry.object_type != MDB_TABLE || mdb_is_system_table(&entry)) return false;
    const QString name = EntryName(entry);
    return !name.startsWith(u"MSys", Qt::CaseInsensitive) && !name.startsWith(u"~TMP", Qt::CaseInsensitive);
}

}  // namespace

void TAccessTableFree::operator()(S_MdbTableDef* table) const { mdb_free_tabledef(table); }

struct TAccessDatabase::Handle {
    explicit Handle(MdbHandle* opened) : mdb(opened) {}
    ~Handle() { mdb_close(mdb); }
    // A copy would close the same database twice.
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    // The catalog entries of the user tables.
    std::vector<MdbCatalogEntry*> UserTables() const {
        // The entries still belong to the catalog of mdb; the vector only borrows them.
        std::vector<MdbCatalogEntry*> tables;
        for (guint i = 0; i < mdb->catalog->len; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
            if (IsUserTable(*entry)) tables.push_back(entry);
        }
        return tables;
    }

    MdbHandle* mdb;
};

TAccessDatabase::TAccessDatabase(const QString& fileName) : fileName_(fileName) {
    const QFileInfo file(fileName);
    if (!file.isFile() || !file.isReadable())
        throw FileAccessError(QString("%1: cannot open the Access database: no such file").arg(fileName));
    // For example, 5000 bytes are refused, as 5000 % 2048 = 904, while files with 4096-byte pages
    // pass because 4096 is a multiple of 2048.
    if (file.size() < kSmallestPage || file.size() % kSmallestPage != 0)
        Damaged(QString("its %1 bytes are no whole number of pages").arg(file.size()));
    MdbHandle* mdb = mdb_open(QFile::encodeName(fileName).constData(), MDB_NOFLAGS);
    if (!mdb) Damaged(QStringLiteral("it is no Access database"));
    handle_ = std::make_unique<Handle>(mdb);
    mdb_set_date_fmt(mdb, "%Y-%m-%d %H:%M:%S");
    // Yes/No values then arrive as digits. TAccessTable::FieldValue compares them with "0" and
    // would take a word for false as true.
    mdb_set_boolean_fmt_numbers(mdb);
    if (!mdb_read_catalog(mdb, MDB_TABLE))
        Damaged(QStringLiteral("its list of tables cannot be read (the database may be encrypted)"));
}

TAccessDatabase::~TAccessDatabase() = default;

void TAccessDatabase::Damaged(const QString& fault) const {
    throw CorruptFileError(QString("%1: the Access database is encrypted, damaged or of an unknown kind: %2")
                               .arg(fileName_, fault));
}

QStringList TAccessDatabase::TableNames() const {
    QStringList names;
    for (const MdbCatalogEntry* entry : handle_->UserTables()) names.append(EntryName(*entry));
    return names;
}

TAccessTableDef TAccessDatabase::ReadTable(const QString& name) const {
    for (MdbCatalogEntry* entry : handle_->UserTables()) {
        if (EntryName(*entry).compare(name, Qt::CaseInsensitive) != 0) continue;
        // The smart pointer owns the definition before its columns are read, so it is also freed
        // when Damaged throws.
        TAccessTableDef table(mdb_read_table(entry));
        if (!table || !mdb_read_columns(table.get()))
            Damaged(QString("the table \"%1\" cannot be read").arg(name));
        return table;
    }
    throw InvalidValueError(QString("%1: the Access database has no table \"%2\"").arg(fileName_, name));
}
