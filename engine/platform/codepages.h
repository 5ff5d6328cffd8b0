#pragma once
// Module platform: the engine's stand-ins for services of the operating system (code pages
// and the dBASE language drivers that name them, locales, text case, settings keys, the program folder, the user's and the system's languages,
// language files, whole-file writes, a pool of worker threads). It uses core only.
//
// Windows code pages on ICU converters: text to bytes and back by code page number (1200 is
// UTF-16LE, 65001 UTF-8), and the table of code pages the export and the import offer.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

inline constexpr int kCodePageUtf16 = 1200;
inline constexpr int kCodePageUtf16BE = 1201;
inline constexpr int kCodePageUtf8 = 65001;

// True for the two UTF-16 code pages, whose texts are not byte strings.
bool IsUtf16CodePage(int codePage);

// True when a converter for the code page can be opened here.
bool IsCodePageAvailable(int codePage);

// The text in the code page; characters it cannot hold become its default character.
// Throws InvalidValueError naming the number when the code page is unknown.
QByteArray EncodeText(const QString& text, int codePage);
// The same, but a character the code page cannot hold becomes a decimal character reference
// ("&#8364;"), for XML that keeps every character.
QByteArray EncodeTextWithReferences(const QString& text, int codePage);
// The bytes read in the code page. Throws InvalidValueError for an unknown code page.
QString DecodeText(const QByteArray& bytes, int codePage);
// The same into `text`, whose buffer is kept from call to call: a reader of many lines converts
// each without allocating.
void DecodeTextInto(QByteArrayView bytes, int codePage, QString& text);

// For a code page of single bytes, the unit each byte 0 to 255 reads as; empty for any other
// (UTF-16, UTF-8, the code pages of two-byte characters). Made once per code page and thread.
const QString& SingleByteUnits(int codePage);

struct CodePageInfo {
    int codePage;
    QString description;
    int family;          // the code page of the family, as Windows groups them
    QString webCharset;  // the name used in web and XML encodings
};

// The code pages this machine can convert, in ascending number.
const std::vector<CodePageInfo>& AvailableCodePages();
// The entry of `codePage`, or nullptr when it is not available.
const CodePageInfo* FindCodePage(int codePage);
