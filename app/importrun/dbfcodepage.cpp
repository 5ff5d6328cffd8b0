/*
 * Turns shapelib's description of a code page into a number by one of two routes: a
 * language-driver number is looked up, and anything else is parsed as the text of a side file.
 * Both results pass the same final check of whether the code page can be converted.
 */
#include "app/importrun/dbfcodepage.h"

#include <QRegularExpression>
#include <QString>

#include "engine/platform/codepages.h"
#include "engine/platform/dbflanguagedrivers.h"

namespace {

// The code page of a side file's text.
int SideFileCodePage(const QString& text) {
    const QString name = text.trimmed().toUpper();
    if (name == u"UTF-8" || name == u"UTF8") return kCodePageUtf8;
    static const QRegularExpression windows(QStringLiteral("^(?:CP|ANSI |WINDOWS-|OEM |IBM)?\\s*(\\d{3,5})$"));
    static const QRegularExpression iso(QStringLiteral("^ISO[-_ ]?8859[-_ ]?(\\d{1,2})$"));
    if (const auto match = windows.match(name); match.hasMatch()) return match.captured(1).toInt();
    // "ISO-8859-5" gives 28590 + 5 = 28595.
    if (const auto match = iso.match(name); match.hasMatch()) return 28590 + match.captured(1).toInt();
    return 0;
}

}  // namespace

int DbfNamedCodePage(const char* shapelibCodePage) {
    if (!shapelibCodePage) return 0;
    const QString text = QString::fromLatin1(shapelibCodePage);
    // mid(5) drops the prefix, so "LDID/201" looks up driver 201.
    const int codePage = text.startsWith(u"LDID/") ? LanguageDriverCodePage(text.mid(5).toInt())
                                                   : SideFileCodePage(text);
    return codePage != 0 && IsCodePageAvailable(codePage) ? codePage : 0;
}
