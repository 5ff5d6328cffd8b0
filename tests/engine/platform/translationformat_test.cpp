/*
 * Builds translation tables byte by byte and checks that CheckTranslationTable accepts sound ones
 * and names the fault in damaged ones. Be32, Block and Translation are nested to form a file: a
 * 16-byte signature, then blocks made of a tag, a length and a body. The offsets in the expected
 * messages are counted from the start of the file, so they change with any change to these helpers
 * or to the shared blocks.
 */
#include "engine/platform/translationformat.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include "engine/core/errors.h"
#include "tests/engine/language/testlanguage.h"
#include "tests/support/languageprobes.h"

namespace {

QByteArray Be32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The length counts the body alone, without the five bytes of tag and length before it.
QByteArray Block(char tag, const QByteArray& body) {
    return tag + Be32(body.size()) + body;
}

// The signature takes 16 bytes, so the first block's tag is at offset 0x10 and its body at 0x15.
// The size is given explicitly so that the array takes exactly these bytes and not the literal's
// closing zero.
QByteArray Translation(const QByteArray& blocks) {
    return QByteArray("\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd", 16) +
           blocks;
}

// One entry of eight bytes: a hash and the offset of its message, here 0 for the first byte of the
// messages.
const QByteArray kHashes = Block(0x42, Be32(0x1234) + Be32(0));
// One message: translation "ab" in UTF-16, then the end tag.
const QByteArray kMessages =
    Block(0x69, QByteArray("\x03", 1) + Be32(4) + QByteArray("\0a\0b\x01", 5));

// The expected message is only a part of the whole text, enough to tell this fault from the
// others.
struct DamageCase {
    const char* name;
    QByteArray qm;
    const char* message;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedTranslationTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedTranslationTest, IsRefusedWithAMessageNamingTheFault) {
    const QString where = QStringLiteral("x.mui: string table");
    ExpectCorrupt([&] { CheckTranslationTable(GetParam().qm, where); }, where, GetParam().message);
}

// A hash entry takes 8 bytes, so 12 are one and a half. The message block's body has 10 bytes, so
// an offset of 11 lies past it. Offset 0x27 is 39: 16 for the signature, 13 for the hash block, 5
// for the next block's head, 1 for the field's tag and 4 for its length. The block added after
// that one makes the file long enough for the 40 bytes claimed, so only a check against the
// field's own block can catch the fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedTranslationTest,
    ::testing::Values(
        DamageCase{"NotATranslation", QByteArray(20, 'x'), "is not a translation file"},
        DamageCase{"BlockPastTheEnd", Translation(kHashes.left(9)),
                   "block at offset 0x15: runs past the end"},
        DamageCase{"PartialHashEntry",
                   Translation(Block(0x42, Be32(1) + Be32(0) + Be32(2)) + kMessages),
                   "holds a partial entry"},
        DamageCase{"HashEntryPastTheMessages",
                   Translation(Block(0x42, Be32(1) + Be32(11)) + kMessages),
                   "points past the messages"},
        DamageCase{"HashEntryWithoutMessages", Translation(kHashes), "points past the messages"},
        DamageCase{"TranslationPastItsBlock",
                   Translation(kHashes + Block(0x69, QByteArray("\x03", 1) + Be32(40) + "ab") +
                               Block(0x2f, QByteArray(40, '\0'))),
                   "message field at offset 0x27: runs past its block"},
        DamageCase{
            "NegativeLength",
            Translation(kHashes + Block(0x69, QByteArray("\x03", 1) + Be32(0xFFFFFFFA) + "ab")),
            "runs past its block"},
        DamageCase{"EmptyCommentAtTheEnd",
                   Translation(kHashes + Block(0x69, QByteArray("\x08", 1) + Be32(0))),
                   "runs past its block"},
        DamageCase{"ContextTableWithoutBuckets", Translation(Block(0x2f, QByteArray(2, '\0'))),
                   "has no buckets"},
        DamageCase{"ContextListWithoutEnd",
                   Translation(Block(0x2f, QByteArray("\0\x01\0\x01\0\0\x03xyz", 10))),
                   "context list at offset 0x1F: runs past its block"},
        DamageCase{"Dependencies", Translation(Block(char(0x96), "other")),
                   "depends on other translation files"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TranslationFormat, WhatLreleaseWritesIsSound) {
    EXPECT_NO_THROW(CheckTranslationTable(TestLanguageStringTable(), "strings.qm"));
    // The small table is made of the same blocks as the damaged cases, which shows that those are
    // refused for their damage and not for the way the helpers build them.
    EXPECT_NO_THROW(CheckTranslationTable(Translation(kHashes + kMessages), "small.qm"));
}

// A damaged form may be refused or accepted; if it is accepted, looking texts up in it must still
// do no harm.
TEST(TranslationFormat, DamagedTablesAreRefusedOrLookedUpSafely) {
    ForEachDamagedForm(TestLanguageStringTable(), ProbeTranslationTable);
}

}  // namespace
