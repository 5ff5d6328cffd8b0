#pragma once
// A DBF table (dBASE, FoxPro, Visual FoxPro), read through shapelib. Its texts are decoded in the
// code page the table names (dbfcodepage.h), else in the code page the caller gives. Deleted
// records are passed over. Values by field type: C a trimmed text; N and F an integer when the
// field has no decimals, else a floating-point number (a value that is no number stays a text);
// L a Boolean; D a date; I (Visual FoxPro) an integer; blank values of these, memo fields (whose
// texts shapelib does not read) and other binary fields are null.

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "app/importrun/dataset.h"

class TDbfDataSet : public TDataSet {
public:
    // Opens the table and stands on its first record. Throws FileAccessError when the file cannot
    // be opened and CorruptFileError naming the file when it is no DBF table or is damaged.
    TDbfDataSet(const QString& fileName, int codePage);
    ~TDbfDataSet() override;

    // The code page its texts are read in.
    int CodePage() const { return codePage_; }

    int FieldCount() const override { return static_cast<int>(fields_.size()); }
    QString FieldName(int index) const override { return fields_.at(static_cast<std::size_t>(index)).name; }
    QVariant FieldValue(int index) const override;
    void Next() override;
    bool Eof() const override { return record_ >= recordCount_; }

private:
    struct Field {
        QString name;
        char type;
        int offset;  // in the record, after its deletion mark
        int width;
        int decimals;
    };
    struct Handle;

    void ReadFields();
    // Checks what the header says against the file, so that every record read lies inside it.
    void CheckLayout(int recordLength, int headerLength) const;
    // Reads records from record_ on until one that is not deleted, or the end.
    void ReadFromCurrent();
    [[noreturn]] void Damaged(const QString& fault) const;

    QString fileName_;
    int codePage_;
    std::unique_ptr<Handle> handle_;
    std::vector<Field> fields_;
    int recordCount_ = 0;
    int record_ = 0;
    QByteArray row_;  // the current record's bytes
};
