/*
 * Converts text to and from code pages through ICU converters and answers which code pages can be
 * used. A conversion looks its number up in the sorted table, opens a converter once per thread
 * and mode, and runs it over a buffer sized beforehand, with a second pass when ICU asks for more
 * room. Availability is probed separately, with converters that are closed straight after the
 * test, and those answers are kept for the whole process. A conversion that cannot be done throws
 * InvalidValueError, whereas a lookup answers nullptr.
 */
#include "engine/platform/codepages.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/core/errors.h"
#include "engine/platform/codepage_table.h"

namespace {

// Windows puts a question mark for characters a code page cannot hold; ICU's own substitution
// byte (often the control character 0x1A) would end up in exported text.
constexpr char kDefaultCharacter = '?';

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

const CodePageEntry* FindEntry(int codePage) {
    const auto table = CodePageTable();
    // The binary search relies on the table's ascending order. For a number that is not listed it
    // stops at the next larger entry or at the end, hence both tests below.
    const auto it = std::lower_bound(
        table.begin(), table.end(), codePage,
        [](const CodePageEntry& entry, int number) { return entry.codePage < number; });
    return it != table.end() && it->codePage == codePage ? &*it : nullptr;
}

// What becomes of a character the code page cannot hold.
enum class Unmappable { DefaultCharacter, CharacterReference };

ConverterPtr OpenConverter(const CodePageEntry& entry, Unmappable unmappable = Unmappable::DefaultCharacter) {
    UErrorCode status = U_ZERO_ERROR;
    ConverterPtr converter(ucnv_open(entry.icuName, &status));
    if (U_FAILURE(status))
        return nullptr;
    // A single '?' byte is shorter than a UTF-16 unit, so ICU would refuse it and the converter
    // would count as unavailable; the UTF-16 family therefore keeps ICU's own substitution.
    if (unmappable == Unmappable::CharacterReference)
        ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_ESCAPE, UCNV_ESCAPE_XML_DEC,
                              nullptr, nullptr, &status);
    else if (entry.family != kCodePageUtf16)
        ucnv_setSubstChars(converter.get(), &kDefaultCharacter, 1, &status);
    if (U_FAILURE(status))
        return nullptr;
    return converter;
}

// A converter keeps conversion state, so each thread has its own, opened on first use.
UConverter* ConverterFor(int codePage, Unmappable unmappable = Unmappable::DefaultCharacter) {
    // The mode is part of the key because it is set inside the converter. A converter that failed
    // to open is stored as null, so it is not tried again on this thread; an unknown number throws
    // before anything is stored.
    thread_local std::map<std::pair<int, Unmappable>, ConverterPtr> converters;
    const auto key = std::make_pair(codePage, unmappable);
    auto it = converters.find(key);
    if (it == converters.end()) {
        const CodePageEntry* entry = FindEntry(codePage);
        if (!entry)
            throw InvalidValueError(QStringLiteral("Unknown code page %1").arg(codePage));
        it = converters.emplace(key, OpenConverter(*entry, unmappable)).first;
    }
    if (!it->second)
        throw InvalidValueError(QStringLiteral("Code page %1 is not available").arg(codePage));
    // The map keeps ownership: the pointer lasts as long as the thread and must not be passed to
    // another.
    return it->second.get();
}

// The length as ICU takes it; a text far beyond any record or file line is refused.
int32_t ConversionLength(qsizetype length, int codePage) {
    // The limit is 268435455, so the doubled length that DecodeTextInto asks for still fits in
    // int32_t.
    if (length > INT32_MAX / 8)
        throw InvalidValueError(
            QStringLiteral("Text of %1 units is too long to convert in code page %2")
                .arg(length)
                .arg(codePage));
    return static_cast<int32_t>(length);
}

void CheckConversion(UErrorCode status, const char* failure, int codePage) {
    // Warnings pass. Output that fills its buffer exactly leaves U_STRING_NOT_TERMINATED_WARNING,
    // which does no harm, since the callers take the length from the return value and not from a
    // terminator.
    if (U_FAILURE(status))
        throw InvalidValueError(QStringLiteral("%1 code page %2: %3")
                                    .arg(QLatin1StringView(failure))
                                    .arg(codePage)
                                    .arg(QLatin1StringView(u_errorName(status))));
}

int32_t ToUnicode(UConverter* converter, QByteArrayView bytes, QString& text,
                  UErrorCode& status) {
    // ICU resets the converter before a whole-string call like this one, so no state carries over
    // from an earlier text. When the buffer is too small it returns the length needed, which is
    // what the caller's second pass resizes to.
    return ucnv_toUChars(converter, reinterpret_cast<UChar*>(text.data()),
                         static_cast<int32_t>(text.size()), bytes.constData(),
                         static_cast<int32_t>(bytes.size()), &status);
}

int32_t FromUnicode(UConverter* converter, const QString& text, int32_t length, QByteArray& bytes,
                    UErrorCode& status) {
    return ucnv_fromUChars(converter, bytes.data(), static_cast<int32_t>(bytes.size()),
                           reinterpret_cast<const UChar*>(text.utf16()), length, &status);
}

QByteArray Encode(const QString& text, int codePage, Unmappable unmappable) {
    // Fetched before the test for empty text, so an unknown code page throws even when there is
    // nothing to convert.
    UConverter* converter = ConverterFor(codePage, unmappable);
    if (text.isEmpty())
        return {};
    const int32_t length = ConversionLength(text.size(), codePage);
    QByteArray bytes(UCNV_GET_MAX_BYTES_FOR_STRING(length, ucnv_getMaxCharSize(converter)),
                     Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    int32_t written = FromUnicode(converter, text, length, bytes, status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        // Character references are longer than the characters they stand for.
        bytes.resize(written);
        // ICU functions return at once when handed a failing status, so without this reset the
        // second pass would do nothing.
        status = U_ZERO_ERROR;
        written = FromUnicode(converter, text, length, bytes, status);
    }
    CheckConversion(status, "Text cannot be converted to", codePage);
    bytes.truncate(written);
    return bytes;
}

CodePageInfo InfoOf(const CodePageEntry& entry) {
    return {entry.codePage, QString::fromUtf16(entry.description), entry.family, QString::fromLatin1(entry.webCharset)};
}

}  // namespace

bool IsUtf16CodePage(int codePage) {
    return codePage == kCodePageUtf16 || codePage == kCodePageUtf16BE;
}

bool IsCodePageAvailable(int codePage) {
    return FindCodePage(codePage) != nullptr;
}

QByteArray EncodeText(const QString& text, int codePage) {
    return Encode(text, codePage, Unmappable::DefaultCharacter);
}

QByteArray EncodeTextWithReferences(const QString& text, int codePage) {
    return Encode(text, codePage, Unmappable::CharacterReference);
}

QString DecodeText(const QByteArray& bytes, int codePage) {
    QString text;
    DecodeTextInto(bytes, codePage, text);
    return text;
}

void DecodeTextInto(QByteArrayView bytes, int codePage, QString& text) {
    UConverter* converter = ConverterFor(codePage);
    if (bytes.isEmpty()) {
        text.clear();
        return;
    }
    const int32_t length = ConversionLength(bytes.size(), codePage);
    // Two units per byte hold every table ICU ships; a longer mapping asks for a second pass.
    text.resize(2 * length);
    UErrorCode status = U_ZERO_ERROR;
    int32_t written = ToUnicode(converter, bytes, text, status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        text.resize(written);
        status = U_ZERO_ERROR;
        written = ToUnicode(converter, bytes, text, status);
    }
    CheckConversion(status, "Bytes cannot be read in", codePage);
    text.truncate(written);
}

const QString& SingleByteUnits(int codePage) {
    thread_local std::map<int, QString> tables;
    const auto made = tables.find(codePage);
    if (made != tables.end()) return made->second;
    // The empty entry is made before the checks, so a code page of longer characters is remembered
    // as empty and not examined again. Map entries do not move when others are added, so the
    // returned reference stays good for the life of the thread.
    QString& table = tables[codePage];
    if (codePage == kCodePageUtf16 || ucnv_getMaxCharSize(ConverterFor(codePage)) != 1) return table;
    QString units;
    for (int byte = 0; byte < 256; ++byte) {
        const QString unit = DecodeText(QByteArray(1, static_cast<char>(byte)), codePage);
        // Unit n has to belong to byte n. One byte that reads as no unit or as several would shift
        // those after it, so the whole table is left empty instead.
        if (unit.size() != 1) return table;
        units += unit;
    }
    return table = units;
}

const std::vector<CodePageInfo>& AvailableCodePages() {
    // The first caller builds the list while other threads wait, as the language guarantees for a
    // local static; afterwards it is read without a lock.
    static const std::vector<CodePageInfo> available = [] {
        std::vector<CodePageInfo> list;
        for (const CodePageEntry& entry : CodePageTable()) {
            if (OpenConverter(entry)) list.push_back(InfoOf(entry));
        }
        return list;
    }();
    return available;
}

// Only the asked code page's converter is tried: opening all of them loads much of ICU's data.
const CodePageInfo* FindCodePage(int codePage) {
    static std::mutex mutex;
    // A failed lookup is stored as an empty optional, so it is not repeated. Entries are neither
    // erased nor changed, and map nodes stay in place, so the pointer returned remains good after
    // the lock is released.
    static std::map<int, std::optional<CodePageInfo>> tried;
    const std::lock_guard lock(mutex);
    auto it = tried.find(codePage);
    if (it == tried.end()) {
        const CodePageEntry* entry = FindEntry(codePage);
        std::optional<CodePageInfo> info;
        if (entry && OpenConverter(*entry)) info = InfoOf(*entry);
        it = tried.emplace(codePage, std::move(info)).first;
    }
    return it->second ? &*it->second : nullptr;
}
