#pragma once
// The import's working half: the row sources over delimited text, DBF tables and Access tables,
// the import targets and the run that turns rows into a new directory file. It uses the engine,
// shapelib and mdbtools, and no window, so the import wizard and tdxtool share it.
//
// TQVDataSource: one row source. A new source stands on its first row; the reading loop is:
// while not Eof(), use the current row's values, then Next().

#include <QString>
#include <QStringView>
#include <QVariant>
#include <optional>

class TQVDataSource {
public:
    virtual ~TQVDataSource() = default;
    // The number of fields, the same for every row.
    virtual int FieldCount() = 0;
    // The name of field `index` (0-based, below FieldCount()).
    virtual QString FieldName(int index) = 0;
    // The value of field `index` in the current row; an invalid variant is a null value.
    virtual QVariant FieldValue(int index) = 0;
    // For a source whose values are all texts: the value of field `index` in the current row,
    // without a copy, valid until Next(). Other sources answer none, and FieldValue tells.
    virtual std::optional<QStringView> FieldText(int) { return std::nullopt; }
    // Moves to the following row. Throws when the source cannot be read further.
    virtual void Next() = 0;
    // True when there is no current row.
    virtual bool Eof() = 0;
};
