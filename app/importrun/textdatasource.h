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
#include <QVariant>
#include <cstdint>
#include <vector>

#include "app/importrun/qvdatasource.h"
#include "app/importrun/textlinereader.h"

class TTextDataSource : public TQVDataSource {
public:
    // Opens the file and reads its first line. Throws as TTextLineReader does.
    TTextDataSource(const QString& fileName, std::uint16_t codePage, QChar separator, bool firstRowNames);

    int FieldCount() override { return static_cast<int>(FNames.size()); }
    QString FieldName(int index) override { return FNames.at(index); }
    QVariant FieldValue(int index) override { return FValues.at(static_cast<std::size_t>(index)); }
    void Next() override { ReadRow(); }
    bool Eof() override { return eof_; }

private:
    void ReadHeader();
    void ReadRow();
    // The fields of one converted line.
    QStringList SplitLine(QStringView line) const;

    TTextLineReader TextFile;  // the open file, in its code page
    QChar Separator;
    bool FirstRowNames;
    std::vector<QVariant> FValues;
    QStringList FNames;
    bool eof_ = false;
};
