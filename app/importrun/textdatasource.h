#pragma once
// The row source of a delimited text file. Each line is converted from the file's code page as a
// whole and split at the separator character with no quoting: two adjacent separators give an
// empty field, an empty line has no field and a separator at the end of a line opens none. Every
// field is trimmed of the characters up to U+0020 at both ends. A byte-order mark at the head of
// the file is removed.
//
// The first line fixes the field count: with `firstRowNames` its fields are the names and the
// rows begin with the second line; otherwise the fields are named "Поле1", "Поле2", ... and the
// first line is the first row. A row takes at most that many fields (further text of its line is
// ignored) and the fields it lacks are empty texts. Every value is a text.

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/importrun/qvdatasource.h"
#include "app/importrun/textlinereader.h"

class TTextDataSource : public TQVDataSource {
public:
    // Opens the file and reads its first line. Throws as TTextLineReader does.
    TTextDataSource(const QString& fileName, std::uint16_t codePage, QChar separator, bool firstRowNames);

    int FieldCount() override { return static_cast<int>(FNames.size()); }
    QString FieldName(int index) override { return FNames.at(index); }
    QVariant FieldValue(int index) override { return FieldView(index).toString(); }
    std::optional<QStringView> FieldText(int index) override { return FieldView(index); }
    void Next() override { ReadRow(); }
    bool Eof() override { return eof_; }

private:
    QStringView FieldView(int index) const { return fields_.at(static_cast<std::size_t>(index)); }
    void ReadHeader();
    void ReadRow();
    // Splits line_ into fields_, at most `most` of them.
    void SplitLine(std::size_t most);

    TTextLineReader TextFile;  // the open file, in its code page
    QChar Separator;
    bool FirstRowNames;
    QString line_;                      // the current row's line, its buffer reused
    std::vector<QStringView> fields_;   // the current row's fields, in line_
    QStringList FNames;
    bool eof_ = false;
};
