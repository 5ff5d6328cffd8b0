#pragma once
// A table of an Access database read row by row through mdbtools; the stand-in for the table of
// the Jet and ACE providers. Values by column type: Byte, Integer and Long Integer an integer;
// Single, Double, Currency and Decimal a floating-point number; Yes/No a Boolean; texts, memos,
// dates (as "yyyy-mm-dd hh:mm:ss") and replication ids a text; a null value, OLE objects,
// attachments and the types mdbtools does not decode are null.

#include <QString>
#include <QVariant>
#include <vector>

#include "app/importrun/accessdatabase.h"
#include "app/importrun/dataset.h"

class TAccessTable : public TDataSet {
public:
    // Opens the table `tableName` of the database `fileName` and stands on its first row. Throws
    // as TAccessDatabase does, and InvalidValueError when the table is not there.
    TAccessTable(const QString& fileName, const QString& tableName);
    ~TAccessTable() override;

    int FieldCount() const override { return static_cast<int>(columns_.size()); }
    QString FieldName(int index) const override { return columns_.at(static_cast<std::size_t>(index)).name; }
    QVariant FieldValue(int index) const override;
    void Next() override;
    bool Eof() const override { return eof_; }

private:
    struct Column {
        QString name;
        int type;
        std::vector<char> value;  // bound by mdbtools: the value as NUL-terminated UTF-8 text
        int length = 0;           // 0 for a null value (and an empty text)
    };

    TAccessDatabase database_;
    TAccessTableDef table_;
    std::vector<Column> columns_;
    bool eof_ = false;
};
