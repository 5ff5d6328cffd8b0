#include "engine/corrections/outputfilename.h"

#include <QFile>
#include <algorithm>

#include "engine/core/errors.h"

namespace {

// The most bytes of one name in a folder.
constexpr qsizetype kMaxNameBytes = 255;

bool IsControl(QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); }

// The characters that make text run the other way, which would show the name as another.
bool IsDirectionControl(QChar c) {
    return (c.unicode() >= 0x202A && c.unicode() <= 0x202E) || (c.unicode() >= 0x2066 && c.unicode() <= 0x2069);
}

bool IsHidden(QChar c) { return IsControl(c) || IsDirectionControl(c); }

QString CodePoint(QChar c) { return "U+" + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0'); }

// The name as a message can show it: each control character as its code point.
QString Visible(const QString& name) {
    QString visible;
    for (QChar c : name) visible += IsHidden(c) ? "<" + CodePoint(c) + ">" : QString(c);
    return visible;
}

[[noreturn]] void Refuse(const QString& name, const QString& fileKind, const QString& reason) {
    throw InvalidValueError(QString("\"%1\" cannot name %2: %3").arg(Visible(name), fileKind, reason));
}

}  // namespace

void CheckOutputFileName(const QString& name, const QString& fileKind) {
    static const QString kNotInFileNames = QStringLiteral("<>:\"/\\|?*");
    if (name.isEmpty()) Refuse(name, fileKind, "give a file name");
    const auto hidden = std::ranges::find_if(name, IsHidden);
    if (hidden != name.end())
        Refuse(name, fileKind, QString("it holds the %1 %2")
                         .arg(IsControl(*hidden) ? "control character" : "direction control", CodePoint(*hidden)));
    if (name == u"." || name == u".." || std::ranges::any_of(name, [](QChar c) { return kNotInFileNames.contains(c); }))
        Refuse(name, fileKind, "give a file name without a folder");
    const qsizetype bytes = QFile::encodeName(name).size();
    if (bytes > kMaxNameBytes)
        Refuse(name, fileKind, QString("it takes %1 bytes, more than the %2 of a file name").arg(bytes).arg(kMaxNameBytes));
}
