#include "app/importrun/textlinereader.h"

#include <cstring>

#include "engine/core/errors.h"
#include "engine/platform/codepages.h"

namespace {

constexpr qsizetype kBlockSize = 1 << 16;
constexpr int kCodePageUtf16BigEndian = 1201;

}  // namespace

TTextLineReader::TTextLineReader(const QString& fileName, int codePage)
    : file_(fileName),
      codePage_(codePage),
      unitSize_(codePage == kCodePageUtf16 || codePage == kCodePageUtf16BigEndian ? 2 : 1),
      bigEndian_(codePage == kCodePageUtf16BigEndian) {
    if (!IsCodePageAvailable(codePage))
        throw InvalidValueError(QString("%1: code page %2 is not available").arg(fileName).arg(codePage));
    if (!file_.open(QIODevice::ReadOnly))
        throw FileAccessError(QString("%1: cannot open the text file: %2").arg(fileName, file_.errorString()));
    byteUnits_ = SingleByteUnits(codePage);
}

bool TTextLineReader::DecodeWellFormedUtf8(QByteArrayView bytes, QString& line) {
    utf8_.resetState();
    line.resize(utf8_.requiredSpace(bytes.size()));
    const QChar* end = utf8_.appendToBuffer(line.data(), bytes);
    line.truncate(end - line.constData());
    return !utf8_.hasError();
}

void TTextLineReader::Decode(QByteArrayView bytes, QString& line) {
    if (!byteUnits_.isEmpty()) {
        line.resize(bytes.size());
        const QChar* units = byteUnits_.constData();
        QChar* unit = line.data();
        for (const char byte : bytes) *unit++ = units[static_cast<unsigned char>(byte)];
        return;
    }
    if (codePage_ == kCodePageUtf8 && DecodeWellFormedUtf8(bytes, line)) return;
    DecodeTextInto(bytes, codePage_, line);
}

qsizetype TTextLineReader::FindLineFeed(qsizetype from) const {
    const char* data = buffer_.constData();
    if (unitSize_ == 1) {
        const void* found = std::memchr(data + from, '\n', static_cast<std::size_t>(buffer_.size() - from));
        return found ? static_cast<const char*>(found) - data : -1;
    }
    const int low = bigEndian_ ? 1 : 0;
    for (qsizetype i = from; i + 1 < buffer_.size(); i += 2)
        if (data[i + low] == '\n' && data[i + 1 - low] == 0) return i;
    return -1;
}

void TTextLineReader::TakeLine(qsizetype end, bool endsAtLineFeed, QString& line) {
    qsizetype lineEnd = end;
    if (endsAtLineFeed && lineEnd - start_ >= unitSize_) {
        const char* unit = buffer_.constData() + lineEnd - unitSize_;
        const bool isReturn = unitSize_ == 1 ? unit[0] == '\r'
                                             : unit[bigEndian_ ? 1 : 0] == '\r' && unit[bigEndian_ ? 0 : 1] == 0;
        if (isReturn) lineEnd -= unitSize_;
    }
    Decode(QByteArrayView(buffer_.constData() + start_, lineEnd - start_), line);
    start_ = endsAtLineFeed ? end + unitSize_ : end;
}

bool TTextLineReader::ReadMore() {
    if (atEnd_) return false;
    buffer_.remove(0, start_);
    start_ = 0;
    const qsizetype kept = buffer_.size();
    buffer_.resize(kept + kBlockSize);
    const qint64 read = file_.read(buffer_.data() + kept, kBlockSize);
    if (read < 0)
        throw FileAccessError(QString("%1: cannot read the text file: %2").arg(file_.fileName(), file_.errorString()));
    buffer_.resize(kept + read);
    atEnd_ = read == 0;
    return !atEnd_;
}

bool TTextLineReader::ReadLine(QString& line) {
    // The whole units after start_ already searched; a long line is searched only once.
    qsizetype searched = 0;
    for (;;) {
        const qsizetype lineFeed = FindLineFeed(start_ + searched);
        if (lineFeed >= 0) {
            TakeLine(lineFeed, true, line);
            return true;
        }
        searched = (buffer_.size() - start_) / unitSize_ * unitSize_;
        if (!ReadMore()) break;
    }
    if (start_ >= buffer_.size()) return false;
    TakeLine(buffer_.size(), false, line);
    return true;
}
