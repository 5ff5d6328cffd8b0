// The run of an export: the encodings offered, progress every tenth hit, whole-or-nothing
// writing, UTF-16 and code pages that cannot be written.

#include <gtest/gtest.h>

#include <QDir>
#include <stdexcept>

#include "app/export/writers/exportencodings.h"
#include "app/export/writers/exportline.h"
#include "app/export/writers/resultsexport.h"
#include "engine/core/errors.h"
#include "engine/platform/codepages.h"
#include "engine/platform/filewriter.h"
#include "tests/app/export/writers/exportfixture.h"
#include "tests/support/directoryfixture.h"

namespace {

std::vector<TPhoneItem> Hits(int count) {
    std::vector<TPhoneItem> items;
    for (int i = 0; i < count; ++i) items.push_back(Item(1000000 + i, u"Иванов"_qs, u"Иван"_qs));
    return items;
}

std::vector<int> CodePages(const std::vector<TExportEncoding>& encodings) {
    std::vector<int> codePages;
    for (const TExportEncoding& encoding : encodings) codePages.push_back(encoding.CodePage);
    return codePages;
}

QStringList FilesIn(const TempFolder& folder) {
    return QDir(folder.Path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(ExportEncodings, EachFilesCodePageWithItsFamilyThenUtf8) {
    TempFolder folder;
    const IPtr<TSearchResults> results =
        ResultsOver(folder, {{Hits(1), 1251}, {Hits(1), 866}, {Hits(1), 1251}});
    // 866 belongs to the family of 1251, so the first file's family already holds it.
    EXPECT_EQ(CodePages(ExportEncodings(*results)),
              (std::vector<int>{1251, 855, 866, 10007, 20866, 21866, 28595, kCodePageUtf8}));
    EXPECT_EQ(ExportEncodings(*results).front().Description, u"Cyrillic (Windows)"_qs);
}

TEST(ExportEncodings, Utf8AloneIsListedOnceWithTheUtf16Forms) {
    TempFolder folder;
    const IPtr<TSearchResults> results = ResultsOver(folder, {{Hits(1), kCodePageUtf8}});
    EXPECT_EQ(CodePages(ExportEncodings(*results)),
              (std::vector<int>{kCodePageUtf8, kCodePageUtf16, kCodePageUtf16BE}));
}

TEST(ExportRun, ReportsProgressAfterEveryTenthHit) {
    TempFolder folder;
    const IPtr<TSearchResults> results = ResultsOver(folder, {{Hits(25), 1251}});
    std::vector<int> points;
    ExportResults(*results, efText, folder.File(u"out.txt"_qs), 1251, [&](const QString& step, int percent) {
        EXPECT_EQ(step, u"Export"_qs);
        points.push_back(percent);
    });
    EXPECT_EQ(points, (std::vector<int>{0, 40, 80}));
}

struct FailureCase {
    const char* name;
    TExportFormat format;
    const char* fileName;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ExportFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(ExportFailure, HalfWayLeavesTheOldFilesAndClosesTheDataFile) {
    TempFolder folder;
    const IPtr<TSearchResults> results = ResultsOver(folder, {{Hits(25), 1251}});
    const QString path = folder.File(QLatin1StringView(GetParam().fileName));
    folder.WriteFile(QLatin1StringView(GetParam().fileName), "old export");
    folder.WriteFile(u"out.cpg"_qs, "old side file");
    const QStringList before = FilesIn(folder);
    const auto failHalfWay = [](const QString&, int percent) {
        if (percent >= 40) throw FileAccessError(u"disk full"_qs);
    };
    EXPECT_THROW(ExportResults(*results, GetParam().format, path, 1251, failHalfWay), FileAccessError);
    EXPECT_EQ(ReadWholeFile(path), "old export");
    EXPECT_EQ(ReadWholeFile(folder.File(u"out.cpg"_qs)), "old side file");
    EXPECT_EQ(FilesIn(folder), before) << "no temporary file is left";
    EXPECT_FALSE(IsOpenInProcess(results->GetDataFile(0)->FileName()));
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportFailure,
                         testing::Values(FailureCase{"Text", efText, "out.txt"},
                                         FailureCase{"Xml", efXml, "out.xml"},
                                         FailureCase{"Dbf", efDbf, "out.dbf"}),
                         [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// Every record of the files, exported without a result set, gives the bytes and the progress of
// the result set that lists every record of each file in record order.
class ExportOfEveryRecord : public testing::TestWithParam<FailureCase> {};

TEST_P(ExportOfEveryRecord, GivesTheBytesAndProgressOfTheFilesResultSet) {
    TempFolder folder;
    std::vector<TPhoneItem> cyrillic = Hits(14);
    cyrillic.push_back(Item(2000001, u"Петров"_qs, {}, {}, u"Тверь"_qs, u"Мира"_qs, 5, u"а"_qs, 12));
    const IPtr<TSearchResults> results =
        ResultsOver(folder, {{cyrillic, 1251}, {Hits(3), 866}, {{Item(3000001, u"Ωmega"_qs)}, kCodePageUtf8}});
    std::vector<IPtr<IDataFile>> files;
    for (int i = 0; i < results->DataFileCount(); ++i) files.push_back(results->GetDataFile(i));
    std::vector<int> setPoints, recordPoints;
    const QString fromSet = folder.File(u"set-"_qs + QLatin1StringView(GetParam().fileName));
    const QString fromRecords = folder.File(u"records-"_qs + QLatin1StringView(GetParam().fileName));
    ExportResults(*results, GetParam().format, fromSet, kCodePageUtf8,
                  [&](const QString&, int percent) { setPoints.push_back(percent); });
    ExportRecords(files, GetParam().format, fromRecords, kCodePageUtf8,
                  [&](const QString&, int percent) { recordPoints.push_back(percent); });
    EXPECT_EQ(ReadWholeFile(fromRecords), ReadWholeFile(fromSet));
    EXPECT_EQ(recordPoints.size(), 2u) << "after hits 0 and 10 of 19";
    EXPECT_EQ(recordPoints, setPoints);
    for (const IPtr<IDataFile>& file : files) EXPECT_FALSE(IsOpenInProcess(file->FileName()));
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportOfEveryRecord,
                         testing::Values(FailureCase{"Text", efText, "out.txt"},
                                         FailureCase{"Xml", efXml, "out.xml"},
                                         FailureCase{"Dbf", efDbf, "out.dbf"}),
                         [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST(ExportRun, Utf16TextAndXmlStartWithTheByteOrderMark) {
    TempFolder folder;
    const IPtr<TSearchResults> results = ResultsOver(folder, {{{Item(1234567, u"Ωmega"_qs)}, kCodePageUtf8}});
    const QString text = folder.File(u"out.txt"_qs), xml = folder.File(u"out.xml"_qs);
    ExportResults(*results, efText, text, kCodePageUtf16);
    ExportResults(*results, efXml, xml, kCodePageUtf16);
    const QByteArray bom("\xFF\xFE");
    EXPECT_EQ(ReadWholeFile(text),
              bom + EncodeText(u"Phone\tLast Name\tFirst Name\tMiddle Name\tTown\tStreet\tBuilding\tPart\t"
                               u"Apartment\tApartment Letter\r\n1234567\tΩmega\t\t\t\t\t0\t\t0\t\t\r\n"_qs,
                               kCodePageUtf16));
    EXPECT_TRUE(ReadWholeFile(xml).startsWith(bom + EncodeText(u"<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n"_qs,
                                                               kCodePageUtf16)));
    EXPECT_EQ(Rows(ReadXml(xml)), Rows({{u"1234567"_qs, u"Ωmega"_qs, {}, {}, {}, {}, u"0"_qs, {}, u"0"_qs, {}}}));
}

struct RefusedCase {
    const char* name;
    TExportFormat format;
    int codePage;
    const char* says;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedCodePage : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedCodePage, EndsWithAMessageBeforeAnythingIsWritten) {
    TempFolder folder;
    const IPtr<TSearchResults> results = ResultsOver(folder, {{Hits(3), 1251}});
    const QStringList before = FilesIn(folder);
    try {
        ExportResults(*results, GetParam().format, folder.File(u"out.dbf"_qs), GetParam().codePage);
        ADD_FAILURE() << "no error";
    } catch (const InvalidValueError& error) {
        EXPECT_TRUE(error.Message().contains(QLatin1StringView(GetParam().says))) << error.what();
    }
    EXPECT_EQ(FilesIn(folder), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCodePage,
    testing::Values(RefusedCase{"DbfInUtf16", efDbf, kCodePageUtf16, "cannot hold UTF-16"},
                    RefusedCase{"DbfInUtf16BigEndian", efDbf, kCodePageUtf16BE, "cannot hold UTF-16"},
                    RefusedCase{"UnknownCodePage", efText, 12345, "code page 12345"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST(ExportLineWriter, WritesALineOfMoreThan65535BytesWhole) {
    TempFolder folder;
    const QString path = folder.File(u"long.txt"_qs);
    const QString line(70000, u'Ж');
    {
        TWholeFile file(path);
        TExportLineWriter lines(file, kCodePageUtf8);
        lines.WriteExportLine(line.toUtf8());
        file.Commit();
    }
    EXPECT_EQ(ReadWholeFile(path), line.toUtf8() + "\r\n");
}

}  // namespace

namespace {

// The writers put digits, tags and separators in as they are in every code page but UTF-16.
TEST(ExportLineWriter, EveryCodePageOfferedButUtf16HoldsAsciiAsItIs) {
    QByteArray ascii;
    for (char c = 0x09; c < 0x7F; ++c)
        if (c >= 0x20 || c == '\t') ascii.append(c);
    for (const CodePageInfo& info : AvailableCodePages()) {
        if (IsUtf16CodePage(info.codePage)) continue;
        EXPECT_EQ(EncodeText(QString::fromLatin1(ascii), info.codePage), ascii) << info.codePage;
    }
}

}  // namespace
