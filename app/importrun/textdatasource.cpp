#include "app/importrun/textdatasource.h"

namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;

bool IsBlankOrControl(QChar c) { return c.unicode() <= 0x20; }

QStringView Trimmed(QStringView text) {
    qsizetype first = 0, last = text.size();
    while (first < last && IsBlankOrControl(text[first])) ++first;
    while (last > first && IsBlankOrControl(text[last - 1])) --last;
    return text.sliced(first, last - first);
}

// The names of the fields of a file without a name line.
QString NumberedFieldName(int number) { return QStringLiteral("Поле") + QString::number(number); }

}  // namespace

TTextDataSource::TTextDataSource(const QString& fileName, std::uint16_t codePage, QChar separator,
                                 bool firstRowNames)
    : TextFile(fileName, codePage), Separator(separator), FirstRowNames(firstRowNames) {
    ReadHeader();
}

QStringList TTextDataSource::SplitLine(QStringView line) const {
    QStringList fields;
    qsizetype from = 0;
    while (from < line.size()) {
        qsizetype end = line.indexOf(Separator, from);
        if (end < 0) end = line.size();
        fields.append(Trimmed(line.sliced(from, end - from)).toString());
        from = end + 1;
    }
    return fields;
}

void TTextDataSource::ReadHeader() {
    QString line;
    if (!TextFile.ReadLine(line)) {
        eof_ = true;
        return;
    }
    if (line.startsWith(QChar(kByteOrderMark))) line.remove(0, 1);
    const QStringList fields = SplitLine(line);
    if (FirstRowNames) {
        FNames = fields;
        ReadRow();
        return;
    }
    for (int k = 1; k <= fields.size(); ++k) FNames.append(NumberedFieldName(k));
    FValues.assign(fields.begin(), fields.end());
}

void TTextDataSource::ReadRow() {
    QString line;
    if (!TextFile.ReadLine(line)) {
        eof_ = true;
        return;
    }
    QStringList fields = SplitLine(line);
    const int count = FieldCount();
    if (fields.size() > count) fields.resize(count);
    FValues.assign(fields.begin(), fields.end());
    FValues.resize(static_cast<std::size_t>(count), QVariant(QString()));
}
