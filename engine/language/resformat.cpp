#include "engine/language/resformat.h"

#include "engine/language/resstrings.h"

namespace {

bool IsPlaceholderLetter(QChar c) { return c == u's' || c == u'd' || c == u'u'; }

}  // namespace

QString FormatMessage(const QString& pattern, const QVariantList& args) {
    QString result;
    result.reserve(pattern.size());
    qsizetype nextArg = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        const QChar after = i + 1 < pattern.size() ? pattern[i + 1] : QChar();
        if (c == u'%' && after == u'%') {
            result += u'%';
            ++i;
        } else if (c == u'%' && IsPlaceholderLetter(after) && nextArg < args.size()) {
            result += args[nextArg++].toString();
            ++i;
        } else {
            result += c;
        }
    }
    return result;
}

QString ResFormat(int id, const QVariantList& args) { return FormatMessage(ResStr(id), args); }
