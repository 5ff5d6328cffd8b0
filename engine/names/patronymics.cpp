// The endings that mark a middle name as a patronymic.

#include "engine/records/records.h"

QStringList DefaultPatronymicEndings() {
    return {
        QStringLiteral("ич"),   QStringLiteral("вна"),  QStringLiteral("чна"),  QStringLiteral("оглы"),
        QStringLiteral("кызы"), QStringLiteral("гызы"), QStringLiteral("заде"), QStringLiteral("задэ"),
    };
}

QStringList PatronymicEndings = DefaultPatronymicEndings();

bool HasPatronymicEnding(const QString& text) {
    for (const QString& ending : PatronymicEndings) {
        // Locale 0 is the user's locale; an ending longer than the text meets all of it.
        if (LocaleCompare(text.right(ending.size()), ending, 0, false) == 0)
            return true;
    }
    return false;
}
