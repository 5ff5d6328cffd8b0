#include "engine/platform/locales.h"

#include <unicode/ucol.h>
#include <unicode/uloc.h>

#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace {

constexpr int kLocaleNameCapacity = ULOC_FULLNAME_CAPACITY;

struct CollatorCloser {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};
using CollatorPtr = std::unique_ptr<UCollator, CollatorCloser>;

// ICU's locale for the C and POSIX environments (and for the invariant language id 127) orders
// ASCII by code and tells capitals from small letters even at secondary strength, which would
// break every comparison that ignores case; the root order stands in for it.
QByteArray CollationLocale(std::uint16_t langId) {
    const QByteArray name =
        langId == 0 ? QByteArray(uloc_getDefault()) : LocaleNameForLangId(langId).toLatin1();
    return name == "en_US_POSIX" ? QByteArray("root") : name;
}

// Language id 0 stands for the user's default locale.
CollatorPtr OpenCollator(std::uint16_t langId, bool caseSensitive) {
    const QByteArray locale = CollationLocale(langId);
    if (locale.isEmpty())
        return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    CollatorPtr collator(ucol_open(locale.constData(), &status));
    if (U_FAILURE(status))
        return nullptr;
    ucol_setStrength(collator.get(), caseSensitive ? UCOL_TERTIARY : UCOL_SECONDARY);
    return collator;
}

// Opening a collator costs far more than a comparison, and comparisons run in sorts, so each
// (language, case) pair is opened once; an opened collator compares safely from any thread.
const UCollator* CollatorFor(std::uint16_t langId, bool caseSensitive) {
    static std::mutex mutex;
    static std::map<std::pair<std::uint16_t, bool>, CollatorPtr> collators;
    const std::lock_guard lock(mutex);
    const auto key = std::make_pair(langId, caseSensitive);
    auto it = collators.find(key);
    if (it == collators.end())
        it = collators.emplace(key, OpenCollator(langId, caseSensitive)).first;
    return it->second.get();
}

}  // namespace

QString LocaleNameForLangId(std::uint16_t langId) {
    if (langId == 0)
        return {};
    char name[kLocaleNameCapacity] = {};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uloc_getLocaleForLCID(langId, name, kLocaleNameCapacity, &status);
    if (U_FAILURE(status) || length <= 0 || length >= kLocaleNameCapacity)
        return {};
    return QString::fromLatin1(name, length);
}

std::uint16_t LangIdForLocaleName(const QString& name) {
    // ICU's canonical form drops a POSIX code set ("ru_RU.UTF-8" becomes "ru_RU").
    char canonical[kLocaleNameCapacity] = {};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        uloc_canonicalize(name.toLatin1().constData(), canonical, kLocaleNameCapacity, &status);
    if (U_FAILURE(status) || length <= 0 || length >= kLocaleNameCapacity)
        return 0;
    return static_cast<std::uint16_t>(uloc_getLCID(canonical));
}

namespace {

// A display text of the locale of `langId` in English, as `display` gives it from ICU.
template <class Display>
QString EnglishDisplayText(std::uint16_t langId, Display display) {
    const QByteArray locale = LocaleNameForLangId(langId).toLatin1();
    if (locale.isEmpty())
        return {};
    UChar name[kLocaleNameCapacity] = {};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = display(locale.constData(), "en", name, kLocaleNameCapacity, &status);
    if (U_FAILURE(status) || length <= 0 || length >= kLocaleNameCapacity)
        return {};
    return QString(reinterpret_cast<const QChar*>(name), length);
}

}  // namespace

QString LanguageNameForLangId(std::uint16_t langId) {
    return EnglishDisplayText(langId, uloc_getDisplayName);
}

QString EnglishLanguageName(std::uint16_t langId) {
    return EnglishDisplayText(langId, uloc_getDisplayLanguage);
}

QString LanguageAbbreviationForLangId(std::uint16_t langId) {
    const QByteArray locale = LocaleNameForLangId(langId).toLatin1();
    return locale.isEmpty() ? QString() : QString::fromLatin1(uloc_getISO3Language(locale.constData())).toUpper();
}

int CollatorCompare(QStringView a, QStringView b, std::uint16_t langId, bool caseSensitive) {
    const UCollator* collator = CollatorFor(langId, caseSensitive);
    if (!collator)
        return -2;
    switch (ucol_strcoll(collator, reinterpret_cast<const UChar*>(a.utf16()),
                         static_cast<int32_t>(a.size()), reinterpret_cast<const UChar*>(b.utf16()),
                         static_cast<int32_t>(b.size()))) {
        case UCOL_LESS:
            return -1;
        case UCOL_GREATER:
            return 1;
        default:
            return 0;
    }
}
