/*
 * Gathers locale variables from the process environment and from a system-wide file into two
 * LocaleVariables, then derives three language ids from each. The kVariables table drives both
 * sources, so a variable added there is read from both. LangIdOfLocale turns every chosen name
 * into an id or nothing, and an override, when present, replaces the whole result before any
 * source is read.
 */
#include "engine/platform/systemlanguages.h"

#include <QFile>
#include <QLocale>
#include <QStringList>
#include <initializer_list>

#include "engine/platform/locales.h"

namespace {

// The system-wide locale settings: Debian's file first, then systemd's.
constexpr const char* kSystemLocaleFiles[] = {"/etc/default/locale", "/etc/locale.conf"};
// A locale file is a handful of lines; anything past this is not read.
constexpr qint64 kMaxLocaleFileSize = 64 * 1024;

// Every variable the candidates are formed from, by name.
struct NamedVariable {
    const char* name;
    QString LocaleVariables::*member;
};
constexpr NamedVariable kVariables[] = {
    {"LANGUAGE", &LocaleVariables::language},
    {"LC_ALL", &LocaleVariables::lcAll},
    {"LC_MESSAGES", &LocaleVariables::lcMessages},
    {"LC_NUMERIC", &LocaleVariables::lcNumeric},
    {"LANG", &LocaleVariables::lang},
};

std::optional<LanguageCandidates>& Override() {
    static std::optional<LanguageCandidates> candidates;
    return candidates;
}

// The first variable that is set, in the order POSIX gives them precedence.
QString FirstSet(std::initializer_list<const QString*> variables) {
    // Empty counts as unset, so a variable that is set to nothing gives way to the next one.
    for (const QString* value : variables) {
        if (!value->isEmpty())
            return *value;
    }
    return {};
}

// Unusable LANGUAGE entries are passed over: "C:de" answers the id of "de". Only when no entry is
// usable do the messages variables decide.
std::optional<std::uint16_t> UILanguageOf(const LocaleVariables& v) {
    for (const QString& entry : v.language.split(u':', Qt::SkipEmptyParts)) {
        if (const auto id = LangIdOfLocale(entry))
            return id;
    }
    // The first set variable decides even when its name is unusable: LC_ALL "C" with LANG "de"
    // gives nothing.
    return LangIdOfLocale(FirstSet({&v.lcAll, &v.lcMessages, &v.lang}));
}

std::optional<std::uint16_t> LocaleOf(const LocaleVariables& v) {
    return LangIdOfLocale(FirstSet({&v.lcAll, &v.lcNumeric, &v.lang}));
}

LocaleVariables ProcessLocaleVariables() {
    LocaleVariables v;
    for (const NamedVariable& variable : kVariables)
        v.*variable.member = qEnvironmentVariable(variable.name);
    return v;
}

// The first file that exists decides alone; values from the two files are not merged.
LocaleVariables SystemLocaleVariables() {
    for (const char* path : kSystemLocaleFiles) {
        const QString file = QString::fromLatin1(path);
        if (QFile::exists(file))
            return ReadLocaleFile(file);
    }
    return {};
}

QString Unquoted(QString value) {
    value = value.trimmed();
    // Only a matching pair of quotes is removed. The size test guards front() against an empty
    // text and keeps a lone quote from counting as both ends.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

}  // namespace

std::optional<std::uint16_t> LangIdOfLocale(const QString& localeName) {
    // QLocale parses POSIX names (code set and modifier included), completes a bare language
    // with its most likely country and answers the C locale for "C", "POSIX" and unknown names.
    const QLocale locale(localeName.trimmed());
    if (locale.language() == QLocale::C)
        return std::nullopt;
    // The completed name is used, not the caller's text: "de" has become "de_DE" here, which maps
    // to 1031.
    const std::uint16_t id = LangIdForLocaleName(locale.name());
    if (id == 0)
        return std::nullopt;
    return id;
}

// The order of the list must match the LanguageCandidate enumerators, which index the array.
LanguageCandidates CandidatesOf(const LocaleVariables& user, const LocaleVariables& system) {
    return {UILanguageOf(user),   LocaleOf(user),   LangIdOfLocale(user.lang),
            UILanguageOf(system), LocaleOf(system), LangIdOfLocale(system.lang)};
}

LocaleVariables ReadLocaleFile(const QString& path) {
    LocaleVariables v;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return v;
    const QString text = QString::fromUtf8(file.read(kMaxLocaleFileSize));
    for (QString line : text.split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(u"export "))
            line = line.mid(7).trimmed();
        const qsizetype equals = line.indexOf(u'=');
        // Skips comments, lines without "=" and lines with nothing before it.
        if (line.startsWith(u'#') || equals <= 0)
            continue;
        const QString name = line.left(equals).trimmed();
        // Names must match exactly, and others are ignored. The last assignment wins, so a later
        // "LANG=" clears an earlier value.
        for (const NamedVariable& variable : kVariables) {
            if (name == QLatin1StringView(variable.name))
                v.*variable.member = Unquoted(line.mid(equals + 1));
        }
    }
    return v;
}

LanguageCandidates SystemLanguageCandidates() {
    if (Override())
        return *Override();
    return CandidatesOf(ProcessLocaleVariables(), SystemLocaleVariables());
}

void OverrideLanguageCandidates(std::optional<LanguageCandidates> candidates) {
    Override() = std::move(candidates);
}
