/*
 * Reads a tab-separated file in large blocks, cuts them into lines, decodes each line from UTF-8
 * and hands its ten columns to the caller as one row. A line cut by a block's end is carried over
 * to the next block, and the end of the file releases a last line without a line end. All lines
 * share one text buffer, so a row's texts are overwritten by the line after it. A fault stops the
 * reading with an exception, by which time the caller has already received the rows before it.
 */
#include "tools/builders/directoryrows.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/core/errors.h"
#include "tools/builders/directorynames.h"

namespace {

constexpr qint64 kBlockSize = 1 << 20;
// Up to 9 digits the number fits 32 bits whatever the digits.
constexpr qsizetype kSafeDigits = 9;

[[noreturn]] void Malformed(const QString& path, int line, const QString& fault) {
    throw TdxError(QString("%1: line %2: %3").arg(path).arg(line).arg(fault));
}

// Phone numbers are unsigned; building and apartment numbers signed. A control character is
// refused before the conversion, which would stop at a NUL and take the digits before it.
std::int32_t ParseNumber(QStringView text, TRecordPart part, const QString& path, int line) {
    // An empty column counts as 0, the phone included.
    if (text.isEmpty()) return 0;
    // The common case, plain ASCII digits, is converted without a string or a range check: the
    // largest value, 999999999, is below 2147483647. Signs, other characters and longer numbers go
    // on to the checks below.
    if (text.size() <= kSafeDigits && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        std::int32_t value = 0;
        for (QChar c : text) value = 10 * value + (c.unicode() - u'0');
        return value;
    }
    // The position in the message counts from 1: a NUL after "12" is reported as U+0000 at
    // character 3.
    const auto control = std::ranges::find_if(text, [](QChar c) { return c.category() == QChar::Other_Control; });
    if (control != text.end())
        Malformed(path, line, QString("the %1 holds the control character U+%2 at character %3")
                                  .arg(ToolPartName(part))
                                  .arg(QString::number(control->unicode(), 16).toUpper().rightJustified(4, u'0'))
                                  .arg(control - text.begin() + 1));
    bool ok = false;
    // Converting in 64 bits lets 2147483648 be read and then refused by the range check; a number
    // too large even for 64 bits clears `ok`.
    const std::int64_t value = text.toLongLong(&ok);
    // A building or apartment may be -5, a phone may not. The upper limit is the same for all
    // three, because the phone too is returned as a signed 32-bit number.
    const std::int64_t lowest = part == rpPhone ? 0 : std::numeric_limits<std::int32_t>::min();
    const std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    if (!ok || value < lowest || value > highest)
        Malformed(path, line, QString("the %1 \"%2\" is not a number from %3 to %4")
                                  .arg(ToolPartName(part), text.toString()).arg(lowest).arg(highest));
    return static_cast<std::int32_t>(value);
}

TDirectoryRow ParseRow(QStringView line, const QString& path, int lineNumber) {
    std::array<QStringView, kRecordPartCount> columns;
    qsizetype count = 0;
    // The test is <= so that an empty last column counts: after a closing tab `start` equals the
    // size and gives one more, empty column. For the same reason an empty line has one column and
    // is refused.
    for (qsizetype start = 0; start <= line.size(); ++count) {
        qsizetype end = line.indexOf(u'\t', start);
        if (end < 0) end = line.size();
        // Columns past the tenth are counted but not stored, so the message can give their real
        // number.
        if (count < kRecordPartCount) columns[count] = line.sliced(start, end - start);
        start = end + 1;
    }
    if (count != kRecordPartCount)
        Malformed(path, lineNumber, QString("%1 columns, %2 expected").arg(count).arg(kRecordPartCount));
    TDirectoryRow row;
    for (int c = 0; c < kRecordPartCount; ++c) {
        const TRecordPart part = RowColumns()[c];
        if (part == rpPhone)
            row.phone = static_cast<std::uint32_t>(ParseNumber(columns[c], part, path, lineNumber));
        else if (part == rpBuilding)
            row.building = ParseNumber(columns[c], part, path, lineNumber);
        else if (part == rpFlat)
            row.flat = ParseNumber(columns[c], part, path, lineNumber);
        else
            row.texts[datafile::DictionarySection(part)] = columns[c];
    }
    return row;
}

// Turns the lines of a file, as they come in blocks, into rows.
class TLineReader {
public:
    TLineReader(const QString& path, const std::function<void(const TDirectoryRow&, int)>& onRow)
        : path_(path), onRow_(onRow) {}

    // A block of the file: its whole lines are read, the rest waits for the next block.
    void Take(QByteArrayView block) {
        // Lines lying whole within the block are decoded straight from it; only a line cut by a
        // block's end is copied. With the blocks "1\tA" and "b\n2", the first is carried, the
        // second completes "1\tAb\n", and "2" is carried on.
        while (!block.isEmpty()) {
            const void* end = std::memchr(block.data(), '\n', std::size_t(block.size()));
            if (!end) break;
            const qsizetype length = static_cast<const char*>(end) - block.data() + 1;
            if (carried_.isEmpty()) {
                Line(block.first(length));
            } else {
                carried_.append(block.first(length));
                Line(carried_);
                // Must follow Line(), which reads from these bytes.
                carried_.clear();
            }
            block = block.sliced(length);
        }
        // Appends instead of replacing, because a line longer than a block arrives in several
        // pieces.
        carried_.append(block);
    }

    // The end of the file: a last line without a line end.
    void Finish() {
        // A file that ends in a line end leaves nothing carried, so no empty row is made of it.
        if (!carried_.isEmpty()) Line(carried_);
    }

private:
    void Line(QByteArrayView bytes) {
        // Counted before anything can fail, so that an error names the line being read, the first
        // being 1.
        ++lineNumber_;
        // The order matters: the '\r' of a Windows line end is last only once the '\n' is gone.
        if (bytes.endsWith('\n')) bytes.chop(1);
        if (bytes.endsWith('\r')) bytes.chop(1);
        const qsizetype room = utf8_.requiredSpace(bytes.size());
        // The buffer only grows and is used again for each line. Its size is therefore no guide to
        // the line's length; the end returned by the decoder is.
        if (text_.size() < room) text_.resize(room);
        const QChar* end = utf8_.appendToBuffer(text_.data(), bytes);
        if (utf8_.hasError()) Malformed(path_, lineNumber_, "the line is not UTF-8 text");
        onRow_(ParseRow(QStringView(text_.constData(), end), path_, lineNumber_), lineNumber_);
    }

    // This and the callback are held by reference, so both must outlive the reader;
    // ReadDirectoryRows keeps it as a local variable within its own call.
    const QString& path_;
    const std::function<void(const TDirectoryRow&, int)>& onRow_;
    // Stateless, so that each line is decoded by itself and no unfinished character passes into
    // the next.
    QStringDecoder utf8_{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    QByteArray carried_;
    QString text_;
    int lineNumber_ = 0;
};

}  // namespace

void ReadDirectoryRows(const QString& path, const std::function<void(const TDirectoryRow& row, int line)>& onRow) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) throw FileAccessError(QString("%1: cannot open: %2").arg(path, file.errorString()));
    TLineReader lines(path, onRow);
    QByteArray block(kBlockSize, Qt::Uninitialized);
    for (;;) {
        const qint64 read = file.read(block.data(), kBlockSize);
        // A negative count is a read error and must be told apart from 0, the end of the file;
        // otherwise a failing disk would look like a shorter directory.
        if (read < 0) throw FileAccessError(QString("%1: cannot read: %2").arg(path, file.errorString()));
        if (read == 0) break;
        lines.Take(QByteArrayView(block.constData(), read));
    }
    // Reached only at the real end of the file, so a line cut short by a read error is never
    // passed on as a row.
    lines.Finish();
}
