// Writes the translation source of a test language in which every numbered string of the
// built-in table reads "[n]" followed by its English text, stored under the number the language
// file keeps it at (numbers from 65440 on 2000 lower), so that a window shown in it has no
// English caption left.
// Usage: tdx-every-string-source <file.ts>

#include <QFile>
#include <QXmlStreamWriter>
#include <cstdio>

#include "engine/language/resstrings.h"

namespace {

constexpr int kFirstShiftedString = 65440;
constexpr int kStringShift = 2000;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file.ts>\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    QXmlStreamWriter ts(&file);
    ts.setAutoFormatting(true);
    ts.writeStartDocument();
    ts.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    ts.writeStartElement(QStringLiteral("TS"));
    ts.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    ts.writeAttribute(QStringLiteral("language"), QStringLiteral("ru_RU"));
    ts.writeStartElement(QStringLiteral("context"));
    ts.writeTextElement(QStringLiteral("name"), QStringLiteral("Tarvelingdex"));
    for (const ResStringEntry& entry : BuiltInStringTable()) {
        const int stored = entry.id >= kFirstShiftedString ? entry.id - kStringShift : entry.id;
        const QString english = QString::fromUtf16(entry.text);
        ts.writeStartElement(QStringLiteral("message"));
        ts.writeAttribute(QStringLiteral("id"), QString::number(stored));
        ts.writeTextElement(QStringLiteral("source"), english);
        ts.writeTextElement(QStringLiteral("translation"), QStringLiteral("[%1]").arg(entry.id) + english);
        ts.writeEndElement();
    }
    ts.writeEndDocument();
    return file.error() == QFileDevice::NoError ? 0 : 1;
}
