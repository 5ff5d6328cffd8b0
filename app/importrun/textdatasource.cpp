#include "app/importrun/textdatasource.h"

#include <limits>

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

void TTextDataSource::SplitLine(std::size_t most) {
    const QStringView line(line_);
    fields_.clear();
    qsizetype from = 0;
    while (from < line.size() && fields_.size() < most) {
        qsizetype end = line.indexOf(Separator, from);
        if (end < 0) end = line.size();
        fields_.push_back(Trimmed(line.sliced(from, end - from)));
        from = end + 1;
    }
}

void TTextDataSource::ReadHeader() {
    if (!TextFile.ReadLine(line_)) {
        eof_ = true;
        return;
    }
    if (line_.startsWith(QChar(kByteOrderMark))) line_.remove(0, 1);
    SplitLine(std::numeric_limits<std::size_t>::max());
    if (FirstRowNames) {
        for (QStringView name : fields_) FNames.append(name.toString());
        ReadRow();
        return;
    }
    for (std::size_t k = 1; k <= fields_.size(); ++k) FNames.append(NumberedFieldName(static_cast<int>(k)));
}

void TTextDataSource::ReadRow() {
    fields_.clear();  // they point into the line read over
    if (!TextFile.ReadLine(line_)) {
        eof_ = true;
        return;
    }
    const auto count = static_cast<std::size_t>(FieldCount());
    SplitLine(count);
    fields_.resize(count);
}
