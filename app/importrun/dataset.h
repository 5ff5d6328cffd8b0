#pragma once
// A table read row by row, the stand-in for the data-access layer's dataset: a DBF table
// (dbfdataset.h) or an Access table (accesstable.h). An opened dataset stands on its first row.

#include <QString>
#include <QVariant>

class TDataSet {
public:
    virtual ~TDataSet() = default;
    virtual int FieldCount() const = 0;
    virtual QString FieldName(int index) const = 0;
    // The value of field `index` in the current row: an integer, a floating-point number, a
    // Boolean, a date or a text; an invalid variant for a null value.
    virtual QVariant FieldValue(int index) const = 0;
    // Throws CorruptFileError naming the file when the next row cannot be read.
    virtual void Next() = 0;
    virtual bool Eof() const = 0;
};
