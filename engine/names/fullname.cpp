#include "engine/names/fullname.h"

#include <array>
#include <optional>

#include "engine/platform/textcase.h"

using namespace Qt::Literals::StringLiterals;

QStringList BusinessForms;
std::uint16_t NameFormats = kAllNameFormats;
bool ProperCaseNames = true;

void InitNameWordLists() {
    BusinessForms = {u"ИП"_s, u"ЧП"_s, u"ПБОЮЛ"_s, u"ПП"_s};
    PatronymicEndings = DefaultPatronymicEndings();
}

namespace {

bool IsBlankOrControl(QChar c) { return c.unicode() <= 32; }

QString TrimBlanksAndControls(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlankOrControl(text[begin])) ++begin;
    while (end > begin && IsBlankOrControl(text[end - 1])) --end;
    return text.sliced(begin, end - begin);
}

QString CleanUp(const QString& text) {
    QString result;
    result.reserve(text.size());
    bool pendingBlank = false;
    for (QChar c : text) {
        if (IsBlankOrControl(c)) {
            pendingBlank = !result.isEmpty();
            continue;
        }
        if (pendingBlank) result += u' ';
        pendingBlank = false;
        result += c;
    }
    return result;
}

// An initials layout, written as the characters the text ends with: 'a' a letter, ' ' a blank,
// '.' a full stop. The first letter is the given name's initial, the second (if any) the
// patronymic's; everything before the pattern is the surname, which must not be empty.
struct InitialsLayout {
    int bit;
    QStringView tail;
};

// The order in which the layouts are tried; the first that matches decides.
constexpr std::array<InitialsLayout, 9> kInitialsLayouts{{
    {3, u" aa"},
    {4, u" a a"},
    {2, u" a.a."},
    {1, u" a. a."},
    {5, u" a. a"},
    {6, u" a.a"},
    {7, u" a a."},
    {9, u" a"},
    {8, u" a."},
}};

struct PersonName {
    QString last;
    QString first;
    QString middle;
};

// The pieces of a cleaned text never start or end with a blank, so they need no trimming here.
QString PutName(const QString& text) { return NormalizeText(text, ProperCaseNames); }

std::optional<PersonName> MatchInitials(const QString& text, const InitialsLayout& layout) {
    const qsizetype start = text.size() - layout.tail.size();
    if (start < 1) return std::nullopt;
    QString initials[2];
    int found = 0;
    for (qsizetype i = 0; i < layout.tail.size(); ++i) {
        const QChar c = text[start + i];
        switch (layout.tail[i].unicode()) {
            case u'a':
                if (!c.isLetter()) return std::nullopt;
                initials[found++] = WideUpperChar(c);
                break;
            case u' ':
                if (c != u' ') return std::nullopt;
                break;
            default:
                if (c != u'.') return std::nullopt;
        }
    }
    return PersonName{PutName(text.left(start)), initials[0], initials[1]};
}

std::optional<PersonName> FindInitialsLayout(const QString& text, std::uint16_t formats) {
    for (const InitialsLayout& layout : kInitialsLayouts) {
        if (!(formats & (1u << layout.bit))) continue;
        if (auto person = MatchInitials(text, layout)) return person;
    }
    return std::nullopt;
}

// Surname up to the first blank, given name up to the second, patronymic the rest.
PersonName SplitWords(const QString& text) {
    const qsizetype first = text.indexOf(u' ');
    if (first < 0) return {PutName(text), {}, {}};
    const qsizetype second = text.indexOf(u' ', first + 1);
    if (second < 0) return {PutName(text.left(first)), PutName(text.mid(first + 1)), {}};
    return {PutName(text.left(first)), PutName(text.mid(first + 1, second - first - 1)),
            PutName(text.mid(second + 1))};
}

bool OpensWithBusinessForm(const QString& text) {
    for (const QString& form : BusinessForms) {
        if (text.startsWith(TrimBlanksAndControls(form) + u' ', Qt::CaseInsensitive)) return true;
    }
    return false;
}

void SetPerson(TPhoneRecord& rec, const PersonName& person) {
    SetPartText(rec, rpLastName, person.last);
    SetPartText(rec, rpFirstName, person.first);
    SetPartText(rec, rpMiddleName, person.middle);
}

}  // namespace

void ParseFullName(TPhoneRecord& rec, const QString& text) {
    const QString cleaned = CleanUp(text);
    if (OpensWithBusinessForm(cleaned)) {
        SetOrganization(rec, cleaned);
    } else if (auto person = FindInitialsLayout(cleaned, NameFormats)) {
        SetPerson(rec, *person);
    } else if ((NameFormats & 1u) && HasPatronymicEnding(cleaned)) {
        SetPerson(rec, SplitWords(cleaned));
    } else {
        SetOrganization(rec, NormalizeText(cleaned, false));
    }
}

void ParseFullNameAll(TPhoneRecord& rec, const QString& text) {
    const QString cleaned = CleanUp(text);
    if (auto person = FindInitialsLayout(cleaned, kAllNameFormats))
        SetPerson(rec, *person);
    else
        SetPerson(rec, SplitWords(cleaned));
}
