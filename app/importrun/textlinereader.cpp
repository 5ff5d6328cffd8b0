#include "app/importrun/textlinereader.h"

#include <cstring>

#include "engine/core/errors.h"
#include "engine/platform/codepages.h"

namespace {

constexpr qsizetype kBlockSize = 1 << 16;
constexpr int kCodePageUtf16BigEndian = 1201;

// What the lead byte of a UTF-8 sequence opens: the sequence's length (0 for a byte that opens
// none), the code point bits it holds and the smallest code point of that length.
struct TUtf8Lead {
    int length;
    char32_t bits;
    char32_t lowest;
};

TUtf8Lead Utf8Lead(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return {2, lead & 0x1Fu, 0x80};
    if (lead >= 0xE0 && lead <= 0xEF) return {3, lead & 0x0Fu, 0x800};
    if (lead >= 0xF0 && lead <= 0xF4) return {4, lead & 0x07u, 0x10000};
    return {0, 0, 0};
}

constexpr char32_t kNoCodePoint = 0xFFFFFFFF;

// The code point of the UTF-8 sequence at `in` when it is one well-formed character (complete
// before `end`, not overlong, no surrogate, at most U+10FFFF); kNoCodePoint otherwise.
char32_t SequenceCodePoint(const unsigned char* in, const unsigned char* end, const TUtf8Lead& lead) {
    if (lead.length == 0 || end - in < lead.length) return kNoCodePoint;
    char32_t codePoint = lead.bits;
    for (int k = 1; k < lead.length; ++k) {
        if ((in[k] & 0xC0) != 0x80) return kNoCodePoint;
        codePoint = (codePoint << 6) | (in[k] & 0x3Fu);
    }
    const bool wellFormed =
        codePoint >= lead.lowest && codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
    return wellFormed ? codePoint : kNoCodePoint;
}

// Decodes `bytes` into `line` when they are well-formed UTF-8, where every decoder agrees; false
// at the first byte that is not (then `line` holds a part).
bool DecodeWellFormedUtf8(QByteArrayView bytes, QString& line) {
    line.resize(bytes.size());  // never more units than bytes
    char16_t* const first = reinterpret_cast<char16_t*>(line.data());
    char16_t* out = first;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = in + bytes.size();
    while (in < end) {
        if (*in < 0x80) {
            *out++ = *in++;
            continue;
        }
        const TUtf8Lead lead = Utf8Lead(*in);
        const char32_t codePoint = SequenceCodePoint(in, end, lead);
        if (codePoint == kNoCodePoint) return false;
        in += lead.length;
        if (QChar::requiresSurrogates(codePoint)) {
            *out++ = QChar::highSurrogate(codePoint);
            *out++ = QChar::lowSurrogate(codePoint);
        } else {
            *out++ = static_cast<char16_t>(codePoint);
        }
    }
    line.truncate(out - first);
    return true;
}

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
