#include "engine/platform/codepages.h"
#include "engine/platform/dbflanguagedrivers.h"

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "tests/support/caseprinting.h"

namespace {

struct ConversionCase {
    int codePage;
    const char16_t* text;
    QByteArray bytes;
};

void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << "code page " << c.codePage << ": " << QuotedText(QString::fromUtf16(c.text)) << " is ";
    *os << (c.bytes.isEmpty() ? "no bytes" : c.bytes.toHex(' ').toStdString());
}

class CodePageConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(CodePageConversion, EncodesToTheCodePageBytesAndDecodesBack) {
    const ConversionCase& c = GetParam();
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(EncodeText(text, c.codePage), c.bytes);
    EXPECT_EQ(DecodeText(c.bytes, c.codePage), text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CodePageConversion,
    testing::Values(ConversionCase{1251, u"Иванов Пётр",
                                   QByteArray("\xC8\xE2\xE0\xED\xEE\xE2\x20\xCF\xB8\xF2\xF0")},
                    ConversionCase{866, u"Иванов Пётр",
                                   QByteArray("\x88\xA2\xA0\xAD\xAE\xA2\x20\x8F\xF1\xE2\xE0")},
                    ConversionCase{20866, u"Ёлка", QByteArray("\xB3\xCC\xCB\xC1")},
                    ConversionCase{1252, u"Grüße", QByteArray("\x47\x72\xFC\xDF\x65")},
                    ConversionCase{65001, u"Ёж №5",
                                   QByteArray("\xD0\x81\xD0\xB6\x20\xE2\x84\x96\x35")},
                    ConversionCase{1200, u"Ёж", QByteArray("\x01\x04\x36\x04", 4)},
                    ConversionCase{1251, u"", QByteArray()}));

TEST(CodePages, UnmappableCharactersBecomeTheDefaultCharacter) {
    EXPECT_EQ(EncodeText(QStringLiteral("Я日€"), 866), QByteArray("\x9F??"));
    EXPECT_EQ(EncodeText(QStringLiteral("a日b"), 1251), QByteArray("a?b"));
}

TEST(CodePages, UnknownNumbersAreRefusedByNumber) {
    for (const int codePage : {0, 12345, -1}) {
        SCOPED_TRACE(codePage);
        EXPECT_FALSE(IsCodePageAvailable(codePage));
        EXPECT_EQ(FindCodePage(codePage), nullptr);
        try {
            EncodeText(QStringLiteral("x"), codePage);
            ADD_FAILURE() << "no error";
        } catch (const InvalidValueError& error) {
            EXPECT_TRUE(error.Message().contains(QString::number(codePage))) << error.what();
        }
        EXPECT_THROW(DecodeText("x", codePage), InvalidValueError);
    }
}

TEST(CodePages, TheCodePagesOfTheImportAndExportAreAvailable) {
    const int required[] = {1250,  1251,  1252,  1253,  1254,  1255,  1256,  1257,  1258,
                            866,   855,   20866, 21866, 28591, 28592, 28593, 28594, 28595,
                            28596, 28597, 28598, 28599, 28603, 28605, 10000, 10007, 65001,
                            1200,  437,   850,   852,   874,   932,   936,   949,   950};
    for (const int codePage : required)
        EXPECT_TRUE(IsCodePageAvailable(codePage)) << codePage;
    const CodePageInfo* cyrillic = FindCodePage(866);
    ASSERT_NE(cyrillic, nullptr);
    EXPECT_EQ(cyrillic->description, "Cyrillic (DOS)");
    EXPECT_EQ(cyrillic->family, 1251);
    EXPECT_EQ(cyrillic->webCharset, "cp866");
}

TEST(CodePages, EveryListedCodePageIsSortedDescribedAndConverts) {
    const auto& list = AvailableCodePages();
    const QString ascii = QStringLiteral("Tel. 12-34, Lenina st.");
    for (size_t i = 0; i < list.size(); ++i) {
        const CodePageInfo& info = list[i];
        SCOPED_TRACE(info.codePage);
        if (i > 0) {
            EXPECT_LT(list[i - 1].codePage, info.codePage);
        }
        EXPECT_FALSE(info.description.isEmpty());
        EXPECT_FALSE(info.webCharset.isEmpty());
        EXPECT_EQ(DecodeText(EncodeText(ascii, info.codePage), info.codePage), ascii);
    }
}

}  // namespace

namespace {

TEST(DbfLanguageDrivers, NameCodePagesBothWays) {
    EXPECT_EQ(LanguageDriverCodePage(0xC9), 1251);
    EXPECT_EQ(LanguageDriverCodePage(0x65), 866);
    EXPECT_EQ(LanguageDriverCodePage(0x00), 0) << "an unmarked table";
    EXPECT_EQ(CodePageLanguageDriver(1251), 0xC9);
    EXPECT_EQ(CodePageLanguageDriver(866), 0x26) << "the first of the two bytes for 866";
    EXPECT_EQ(CodePageLanguageDriver(kCodePageUtf8), 0);
    for (int driver = 1; driver < 256; ++driver) {
        const int codePage = LanguageDriverCodePage(driver);
        if (codePage == 0) continue;
        EXPECT_EQ(LanguageDriverCodePage(CodePageLanguageDriver(codePage)), codePage) << driver;
    }
}

}  // namespace
