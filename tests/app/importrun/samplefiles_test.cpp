// Imports over the third-party sample files (DBF tables of every kind, Access databases of JET3,
// JET4 and ACE, the delimited text file): each written file, read back, holds one entry per
// source row under the field map. Encrypted and damaged files are refused with their messages.
// The files live outside the project; the tests skip when they are not there.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>

#include "app/importrun/accessdatabase.h"
#include "app/importrun/importrun.h"
#include "engine/core/errors.h"
#include "engine/names/fullname.h"
#include "engine/platform/textcase.h"
#include "tests/app/importrun/importprobes.h"
#include "tests/support/tempfolder.h"

namespace {

// The folder and the slash are joined as adjacent literals at compile time, so TDX_SHARED_FIXTURES
// must be defined as a quoted string.
QString SampleFile(const QString& relative) { return QStringLiteral(TDX_SHARED_FIXTURES "/") + relative; }

// One file stands for the whole set: when it is there, a missing sample makes its test fail
// instead of skip.
bool SamplesPresent() { return QFile::exists(SampleFile("README.md")); }

// A macro and not a function, because GTEST_SKIP returns from the function it is written in. Tests
// call it first, before they touch a sample. The caller's semicolon completes the statement.
#define SKIP_WITHOUT_SAMPLES()                                                                               \
    if (!SamplesPresent())                                                                                   \
    GTEST_SKIP() << "the third-party sample files are not at \"" TDX_SHARED_FIXTURES                        \
                    "\" (configure with -DTDX_SHARED_FIXTURES=<folder> to run these tests)"

// The two field members are zero-based columns. The members rows and firstOrganization are fixed
// by hand, because the import and the expected entries both come from the same source reader: if
// it lost a row, the two lists would still agree.
struct SampleCase {
    const char* name;
    const char* file;
    TImportSourceKind kind;
    const char* table;
    int sourceCodePage;
    int phoneField;
    int organizationField;
    int rows;
    const char* firstOrganization;  // of the first source row
};

void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.name; }

TImportSettings SampleImport(const SampleCase& c, const TempFolder& folder) {
    TImportSettings settings;
    settings.SourceKind = c.kind;
    settings.SourceFile = SampleFile(c.file);
    settings.AccessTable = c.table;
    settings.SourceCodePage = static_cast<std::uint16_t>(c.sourceCodePage);
    settings.Separator = u',';
    settings.FirstRowNames = true;
    settings.FieldMap = FieldMap({{itPhone, c.phoneField}, {itOrganization, c.organizationField}});
    settings.OutputFolder = folder.Path();
    settings.FileName = "out.dat";
    // Ten digits hold the largest unsigned 32-bit number, 4294967295, so no row is dropped for the
    // length of its number.
    settings.Digits = 10;
    settings.CodePage = 1200;
    return settings;
}

// The entries the rows should give: the number of an integer value or of a text that is a whole
// number (0 for any other value) and
// the organisation's text as it is, upper-cased, since a directory file keeps one spelling of
// texts that differ only in letter case.
QStringList ExpectedEntries(TQVDataSource& source, const SampleCase& c, QString& firstOrganization) {
    QStringList entries;
    // Leaves the source at its end, so the caller has to pass one that still stands at its first
    // row.
    for (; !source.Eof(); source.Next()) {
        const QVariant phone = source.FieldValue(c.phoneField);
        const QVariant name = source.FieldValue(c.organizationField);
        const QString text = name.isValid() ? name.toString() : QString();
        // The list is empty only at the first row, so this keeps that row's text as the source
        // gives it, before upper-casing and sorting change the entries.
        if (entries.isEmpty()) firstOrganization = text;
        // A Double never counts as whole, not even 5.0, so such a row is expected under number 0.
        // For other types the conversion reports through the same flag: "12" sets it, "12a" clears
        // it.
        bool whole = phone.typeId() != QMetaType::Double;
        const qlonglong number = whole ? phone.toLongLong(&whole) : 0;
        // Nine bars make ten fields, with the organisation in the place of the last name. The text
        // goes in last, so a percent sign followed by a digit in it is not taken for a
        // placeholder.
        entries.append(QString("%1|%2||||||||").arg(whole ? number : 0).arg(WideUpperCase(text)));
    }
    // The written file has an order of its own, so both sides are sorted before they are compared.
    // Equal entries stay in the list, so a lost duplicate still shows.
    std::ranges::sort(entries);
    return entries;
}

class SampleFiles : public testing::TestWithParam<SampleCase> {
protected:
    void SetUp() override { InitNameWordLists(); }
};

// Goes over the sample twice: one pass imports it and reads the result back, the other reads the
// source directly. Both end as sorted, upper-cased lines that must be equal.
TEST_P(SampleFiles, ImportOneEntryPerRow) {
    SKIP_WITHOUT_SAMPLES();
    const SampleCase& c = GetParam();
    TempFolder folder;
    TImportRun run(SampleImport(c, folder));
    RecordingWorkPage page;
    ASSERT_TRUE(run.DoImport(page));
    QStringList written;
    for (const QString& line : RecordLines(folder.File("out.dat"))) written.append(WideUpperCase(line));
    std::ranges::sort(written);

    // A second run object serves only to open the source again from its first row, with the
    // settings of the finished run. Its DoImport is not called.
    TImportRun reader(run.Settings);
    QString firstOrganization;
    // Also fills firstOrganization, so this call has to come before the check of that text.
    const QStringList expected = ExpectedEntries(reader.CreateImportSource(), c, firstOrganization);
    EXPECT_EQ(expected.size(), c.rows);
    EXPECT_EQ(firstOrganization.toStdString(), c.firstOrganization);
    EXPECT_EQ(written, expected);
}

using K = TImportSourceKind;

// The case visualFoxproCp1251Marked passes 866 but expects proper Cyrillic, so the table's own
// mark must win over the setting, while dbase3Cp866Unmarked relies on the 866 it is given.
// SampleImport sets no password, yet jet4DatabasePassword must still give its three rows. The
// first line of the delimited text holds the names and is not among its 300 rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, SampleFiles,
    testing::Values(
        SampleCase{"dbase3Cp866Unmarked", "dbf/dbase3-cp866-bank-register.dbf", K::Dbf, "", 866, 0, 1, 442, "АО ЮниКредит Банк"},
        SampleCase{"dbase3Ascii", "dbf/dbase3-gps-points.dbf", K::Dbf, "", 1252, 30, 1, 14, "CMP"},
        SampleCase{"dbase3Utf8UnknownDriver", "dbf/dbase3-utf8-cyrillic-ldid-f0.dbf", K::Dbf, "", 65001, 1, 0, 2, "Номер"},
        SampleCase{"dbase3PlusMemo", "dbf/dbase3plus-memo-cars.dbf", K::Dbf, "", 1252, 1, 0, 4, "PASSAT"},
        SampleCase{"dbase4Memo", "dbf/dbase4-memo-types.dbf", K::Dbf, "", 1252, 1, 0, 10, "One"},
        SampleCase{"foxpro2Cp866Memo", "dbf/foxpro2-cp866-books.dbf", K::Dbf, "", 866, 0, 2, 2,
                   "Мартин Фаулер,Кент Бек,Джон Браун,Вильям Апдайк,Дон Робертс"},
        SampleCase{"foxpro26Cp437Marked", "dbf/foxpro26-memo-cars-cp437.dbf", K::Dbf, "", 1251, 1, 0, 4, "PASSAT"},
        SampleCase{"visualFoxproCp1251Marked", "dbf/vfp-cp1251-ldid-c9.dbf", K::Dbf, "", 866, 0, 1, 4,
                   "амбулаторно-поликлиническое"},
        SampleCase{"jet3", "access/jet3-access97-basic-types.mdb", K::Access, "Table1", 0, 4, 0, 2, "a"},
        SampleCase{"jet3Cp1252Text", "access/jet3-access97-cp1252-text.mdb", K::Access, "Table1", 0, 0, 1, 275, "AA"},
        SampleCase{"jet4", "access/jet4-access2000-users.mdb", K::Access, "users", 0, 0, 4, 2, "Core User"},
        SampleCase{"jet4UnicodeCompression", "access/jet4-access2003-unicode-cyrillic.mdb", K::Access, "Table", 0, 0, 1, 8,
                   "only ascii chars"},
        SampleCase{"jet4DatabasePassword", "access/jet4-access2003-db-password.mdb", K::Access, "Table1", 0, 0, 1, 3, "One"},
        SampleCase{"ace12", "access/ace12-access2007-basic-types.accdb", K::Access, "table1", 0, 4, 0, 2, "a"},
        SampleCase{"ace14", "access/ace14-access2010-basic-types.accdb", K::Access, "Table1", 0, 4, 0, 2, "a"},
        SampleCase{"ace14CalculatedColumns", "access/ace14-access2010-calculated-fields.accdb", K::Access, "Table1", 0, 0,
                   2, 4, "Wayne"},
        // No quoting: the first row's quoted address is cut at its comma.
        SampleCase{"delimitedText", "text/ru-cities-utf8-sample.csv", K::Text, "", 65001, 1, 0, 300, "\"Респ Адыгея"}),
    [](const testing::TestParamInfo<SampleCase>& info) { return std::string(info.param.name); });

// The fault is the message without the path. The test puts the path in front, because a damaged
// copy lies in a temporary folder whose path is not known here.
struct RefusedCase {
    const char* name;
    const char* file;
    std::function<QByteArray(QByteArray)> damage;  // of a copy; none reads the file itself
    const char* fault;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedSampleFiles : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedSampleFiles, AreRefusedNamingTheFile) {
    SKIP_WITHOUT_SAMPLES();
    const RefusedCase& c = GetParam();
    TempFolder folder;
    QString path = SampleFile(c.file);
    if (c.damage) {
        QFile original(path);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        // The copy keeps the sample's file name, because its ending picks the source kind below.
        // The sample is opened for reading only and stays as it is.
        path = folder.File(QFileInfo(path).fileName());
        folder.WriteFile(QFileInfo(path).fileName(), c.damage(original.readAll()));
    }
    TImportSettings settings;
    // Endings other than .dbf count as Access, which covers both .mdb and .accdb.
    settings.SourceKind = path.endsWith(".dbf") ? TImportSourceKind::Dbf : TImportSourceKind::Access;
    settings.SourceFile = path;
    settings.AccessTable = "Table1";
    TImportRun run(settings);
    try {
        // Opening the source is enough to meet the fault, so no page is needed and no row is read.
        run.CreateImportSource();
        // A file that is accepted fails here. An exception of another type is not caught below,
        // and GoogleTest reports it as a failure as well.
        FAIL();
    } catch (const CorruptFileError& e) {
        EXPECT_EQ(e.Message().toStdString(), (path + ": ").toStdString() + c.fault);
    }
}

// Overwrites in place on a copy of the bytes. The length stays the same as long as the range lies
// inside them, so the reader has to notice the lost header and not a wrong size.
QByteArray ZeroedFrom(QByteArray bytes, int from, int count) {
    bytes.replace(from, count, QByteArray(count, '\0'));
    return bytes;
}

// The figures follow from the damage. The bank register's header announces 162 + 442 * 97 = 43036
// bytes, of which 5000 are left. The Jet4 file is cut to 10000 bytes, between two pages of 4096
// (8192) and three (12288). A zeroed first page gives the same message as real encryption, since
// in both cases the list of tables is what cannot be read.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSampleFiles,
    testing::Values(
        RefusedCase{"encryptedAce", "access/ace14-access2010-encrypted-password.accdb", nullptr,
                    "the Access database is encrypted, damaged or of an unknown kind: its list of tables cannot be read "
                    "(the database may be encrypted)"},
        RefusedCase{"truncatedJet4", "access/jet4-access2000-users.mdb", [](QByteArray b) { return b.left(10000); },
                    "the Access database is encrypted, damaged or of an unknown kind: its 10000 bytes are no whole "
                    "number of pages"},
        RefusedCase{"jet3WithoutItsFirstPage", "access/jet3-access97-basic-types.mdb",
                    [](QByteArray b) { return ZeroedFrom(b, 0, 2048); },
                    "the Access database is encrypted, damaged or of an unknown kind: its list of tables cannot be read "
                    "(the database may be encrypted)"},
        RefusedCase{"truncatedDbf", "dbf/dbase3-cp866-bank-register.dbf", [](QByteArray b) { return b.left(5000); },
                    "the DBF table is damaged or of an unknown kind: its header gives 442 records of 97 bytes after "
                    "162 header bytes, 43036 bytes in all, but the file has 5000"},
        RefusedCase{"dbfWithoutItsHeader", "dbf/vfp-cp1251-ldid-c9.dbf", [](QByteArray b) { return ZeroedFrom(b, 0, 32); },
                    "the DBF table is damaged or of an unknown kind: it is no DBF table"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// An Access database also holds system tables, which must not appear. The lists are compared in
// order as well as in content.
TEST(SampleAccessDatabases, ListTheUserTablesOnly) {
    SKIP_WITHOUT_SAMPLES();
    EXPECT_EQ(TAccessDatabase(SampleFile("access/ace12-access2007-nonascii-column-names.accdb")).TableNames(),
              QStringList({"Lokal"}));
    EXPECT_EQ(TAccessDatabase(SampleFile("access/jet3-access97-basic-types.mdb")).TableNames(),
              QStringList({"Table1", "Table2", "Table3", "Table4"}));
}

}  // namespace
