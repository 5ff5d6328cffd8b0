// Corrections applied to an installed directory, each checked by reading the written files back;
// the texts of the corrections list, the phone mask and the life of correctors.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "engine/corrections/corrector.h"
#include "engine/corrections/outputfilename.h"
#include "engine/datafile/datafilev2.h"
#include "engine/core/errors.h"
#include "engine/corrections/phonemask.h"
#include "engine/maindata/qvdata.h"
#include "engine/regions/regioncache.h"
#include "engine/search/searchresults.h"
#include "tests/support/directoryfixture.h"
#include "tests/support/maindatafixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const char kBarnaulPlan[] = R"(
region 0 bits=3 codes=3
name 0 1033 "Russia"
region 1 parent=0 codes=3852
name 0 1033 "Barnaul"
interval 3852 3852000000 3852999999 1 1
)";

// The installed directory, six-digit numbers, in record order.
const std::vector<TPhoneItem> kBarnaul = {
    Item(0, "Office"),                             // 0
    Item(12345, "Short"),                          // 1
    Item(100001, "Ivanov", {}, {}, {}, "Lenina"),  // 2
    Item(100002, "Petrov", {}, {}, {}, "Lenina"),  // 3
    Item(100003, "Sidorov", {}, {}, {}, "Mira"),   // 4
    Item(100004, "Ivanov", {}, {}, {}, "Mira"),    // 5
    Item(100005, "Kuznetsov"),                     // 6
    Item(100006, "Petrov", {}, {}, {}, "Mira"),    // 7
};

const QStringList kAllEntries = {"0 Office",         "12345 Short",        "100001 Ivanov Lenina", "100002 Petrov Lenina",
                                 "100003 Sidorov Mira", "100004 Ivanov Mira", "100005 Kuznetsov",     "100006 Petrov Mira"};

TQuery LastNameQuery(const QString& lastName) {
    TQuery query;
    SetPartText(query.Conditions, rpLastName, lastName);
    return query;
}

// "phone last-name street" for each record of a written file.
QStringList Entries(const QString& path) {
    if (!QFile::exists(path)) return {"(no file)"};
    const IPtr<TDataFile> file = TDataFile::CreateDataFile(path);
    QStringList entries;
    for (const TPhoneItem& item : ReadItems(*file))
        entries << QString("%1 %2 %3").arg(item.Phone).arg(item.LastName, item.Street).trimmed();
    return entries;
}

// The corrections a user makes, filled as the windows fill them.
void Delete(TCorrector& corrector, int record) {
    static_cast<TDeleteCorrection&>(corrector.AddCorrection(ckDelete)).RecordIndex = record;
}
void DeleteWhere(TCorrector& corrector, const TQuery& query) {
    static_cast<TDeleteCorrection&>(corrector.AddCorrection(ckDelete)).Query = query;
}
TUpdateCorrection& Update(TCorrector& corrector, int record) {
    auto& update = static_cast<TUpdateCorrection&>(corrector.AddCorrection(ckUpdate));
    update.RecordIndex = record;
    return update;
}
TUpdateCorrection& UpdateWhere(TCorrector& corrector, const TQuery& query) {
    auto& update = static_cast<TUpdateCorrection&>(corrector.AddCorrection(ckUpdate));
    update.Query = query;
    return update;
}
void Change(TUpdateCorrection& update, TRecordPart part, const QVariant& value) {
    update.ChangedFields |= 1u << part;
    SetPartValue(update.NewValues, part, value);
}
void Add(TCorrector& corrector, std::int32_t phone, const QString& lastName) {
    auto& addition = static_cast<TAddCorrection&>(corrector.AddCorrection(ckAdd));
    SetPartInt(addition.Values, rpPhone, phone);
    SetPartText(addition.Values, rpLastName, lastName);
}

class Corrections : public ::testing::Test {
protected:
    ScopedMainData barnaul_{kBarnaulPlan};

    void SetUp() override {
        Install("3852.dat", kBarnaul, 6);
        LoadDataFiles();
        file_ = TDataFile::FindLoaded("3852.dat");
        ASSERT_TRUE(file_);
    }

    void Install(const QString& name, const std::vector<TPhoneItem>& items, std::uint8_t digits) {
        CreatorOptions options;
        options.digits = digits;
        WriteDirectory(barnaul_.Program().Folder().File("Data/" + name), items, options);
    }

    QString Saved(const QString& name) const { return SaveDataPath() + name; }

    IPtr<IDataFile> file_;
};

struct CorrectionCase {
    const char* name;
    std::function<void(TCorrector&)> correct;
    QStringList corrected;
};

void PrintTo(const CorrectionCase& c, std::ostream* os) { *os << c.name; }

class CorrectedFile : public Corrections, public ::testing::WithParamInterface<CorrectionCase> {};

TEST_P(CorrectedFile, KeepsItsNameInSaveDataAndLeavesDataAlone) {
    const QByteArray installed = ReadWholeFile(file_->FileName());
    TCorrector corrector(file_);
    GetParam().correct(corrector);
    corrector.Apply();
    EXPECT_EQ(Entries(Saved("3852.dat")), GetParam().corrected);
    EXPECT_EQ(ReadWholeFile(file_->FileName()), installed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CorrectedFile,
    ::testing::Values(
        CorrectionCase{"FirstRecordDeleted", [](TCorrector& c) { Delete(c, 0); }, kAllEntries.mid(1)},
        CorrectionCase{"DeletedByNumberAndByQueryOnce",
                       [](TCorrector& c) {
                           Delete(c, 5);
                           DeleteWhere(c, LastNameQuery("Ivanov"));
                           Delete(c, 7);
                       },
                       {"0 Office", "12345 Short", "100002 Petrov Lenina", "100003 Sidorov Mira", "100005 Kuznetsov"}},
        CorrectionCase{"UpdateGoesOnPastADeletedMatch",
                       [](TCorrector& c) {
                           Change(UpdateWhere(c, LastNameQuery("Petrov")), rpStreet, "Nova");
                           Delete(c, 3);
                       },
                       {"0 Office", "12345 Short", "100001 Ivanov Lenina", "100003 Sidorov Mira",
                        "100004 Ivanov Mira", "100005 Kuznetsov", "100006 Petrov Nova"}},
        CorrectionCase{"UpdatesApplyInTheirOrder",
                       [](TCorrector& c) {
                           Change(Update(c, 2), rpPhone, "1####5");
                           Change(Update(c, 2), rpPhone, "#####9");
                           Change(Update(c, 2), rpStreet, "Nova");
                       },
                       {"0 Office", "12345 Short", "100002 Petrov Lenina", "100003 Sidorov Mira",
                        "100004 Ivanov Mira", "100005 Kuznetsov", "100006 Petrov Mira", "100009 Ivanov Nova"}},
        CorrectionCase{"MaskLeavesRecordsWithoutPhone",
                       [](TCorrector& c) { Change(Update(c, 0), rpPhone, "777777"); },
                       kAllEntries},
        CorrectionCase{"UpdateClearsAPart",
                       [](TCorrector& c) {
                           Change(UpdateWhere(c, LastNameQuery("Ivanov")), rpStreet, "");
                       },
                       {"0 Office", "12345 Short", "100001 Ivanov", "100002 Petrov Lenina", "100003 Sidorov Mira",
                        "100004 Ivanov", "100005 Kuznetsov", "100006 Petrov Mira"}},
        CorrectionCase{"AdditionsJoinInPhoneOrder",
                       [](TCorrector& c) {
                           Add(c, 100000, "Orlov");
                           Add(c, 0, "Bureau");
                           Add(c, 999, "Taxi");
                       },
                       {"0 Bureau", "0 Office", "999 Taxi", "12345 Short", "100000 Orlov", "100001 Ivanov Lenina",
                        "100002 Petrov Lenina", "100003 Sidorov Mira", "100004 Ivanov Mira", "100005 Kuznetsov",
                        "100006 Petrov Mira"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Corrections, EverythingDeletedWritesNothing) {
    TCorrector corrector(file_);
    for (int r = 0; r < static_cast<int>(kBarnaul.size()); ++r) Delete(corrector, r);
    corrector.Apply();
    EXPECT_FALSE(QFile::exists(Saved("3852.dat")));
}

TEST_F(Corrections, LongerNumbersGoToTheFileNamedForTheirDigitCount) {
    TCorrector corrector(file_);
    Change(UpdateWhere(corrector, LastNameQuery("Ivanov")), rpPhone, "7######");
    std::vector<int> asked;
    corrector.OnNewDigits = [&](int digits, TCorrector& sender, QString& name) {
        EXPECT_EQ(&sender, &corrector);
        EXPECT_TRUE(name.isEmpty());
        asked.push_back(digits);
        name = "3852.7.dat";
    };
    corrector.Apply();
    EXPECT_THAT(asked, ElementsAre(7));
    EXPECT_EQ(Entries(Saved("3852.7.dat")), QStringList({"7100001 Ivanov Lenina", "7100004 Ivanov Mira"}));
    EXPECT_EQ(Entries(Saved("3852.dat")), QStringList({"0 Office", "12345 Short", "100002 Petrov Lenina",
                                                       "100003 Sidorov Mira", "100005 Kuznetsov", "100006 Petrov Mira"}));
    const IPtr<TDataFile> longer = TDataFile::CreateDataFile(Saved("3852.7.dat"));
    longer->EnsureLoaded();
    EXPECT_EQ(longer->PhoneLength(), 7);
    EXPECT_EQ(longer->CodePage(), 1251);
    EXPECT_EQ(longer->LangId(), 1049);
}

TEST_F(Corrections, WithoutANameLongerNumbersAreLeftOut) {
    for (const bool asked : {false, true}) {
        TCorrector corrector(file_);
        Change(UpdateWhere(corrector, LastNameQuery("Ivanov")), rpPhone, "7######");
        if (asked) corrector.OnNewDigits = [](int, TCorrector&, QString&) {};
        corrector.Apply();
        EXPECT_EQ(Entries(Saved("3852.dat")).size(), 6) << asked;
        EXPECT_EQ(QDir(SaveDataPath()).entryList(QDir::Files), QStringList({"3852.dat"})) << asked;
    }
}

TEST_F(Corrections, AFileOfTheNewNameInDataIsMergedIn) {
    // One installed for its region, one that names no region but lies in Data all the same.
    for (const QString name : {"3852.7.dat", "extra.dat"}) {
        Install(name, {Item(7200000, "Orlov")}, 7);
        LoadDataFiles();
        TCorrector corrector(TDataFile::FindLoaded("3852.dat"));
        Change(Update(corrector, 2), rpPhone, "7######");
        corrector.OnNewDigits = [&name](int, TCorrector&, QString& answer) { answer = name; };
        corrector.Apply();
        EXPECT_EQ(Entries(Saved(name)), QStringList({"7100001 Ivanov Lenina", "7200000 Orlov"})) << name.toStdString();
    }
}

TEST_F(Corrections, OutputsSharingANameAreMergedIntoOneFile) {
    struct Case {
        const char* answer;  // for every digit count
        QString file;
        QStringList entries;
    };
    const Case cases[] = {
        // The corrected file's own name, in other letter case.
        {"3852.DAT", "3852.dat",
         {"0 Office", "12345 Short", "100002 Petrov Lenina", "100003 Sidorov Mira", "100004 Ivanov Mira",
          "100005 Kuznetsov", "100006 Petrov Mira", "7100001 Ivanov Lenina", "81234567 Sable"}},
        // One name for the seven- and the eight-digit numbers.
        {"long.dat", "long.dat", {"7100001 Ivanov Lenina", "81234567 Sable"}},
    };
    for (const Case& c : cases) {
        QDir(SaveDataPath()).removeRecursively();
        TCorrector corrector(file_);
        Change(Update(corrector, 2), rpPhone, "7######");
        Add(corrector, 81234567, "Sable");
        int questions = 0;
        corrector.OnNewDigits = [&](int, TCorrector&, QString& name) {
            ++questions;
            name = c.answer;
        };
        corrector.Apply();
        EXPECT_EQ(questions, 2) << c.answer;
        EXPECT_EQ(Entries(Saved(c.file)), c.entries) << c.answer;
        const IPtr<TDataFile> merged = TDataFile::CreateDataFile(Saved(c.file));
        merged->EnsureLoaded();
        EXPECT_EQ(merged->PhoneLength(), 8) << c.answer;
    }
}

struct RefusedNameCase {
    const char* name;
    QString answer;
    QString message;  // after "<answer as shown>" cannot name a corrected file:
};

void PrintTo(const RefusedNameCase& c, std::ostream* os) { *os << c.name; }

class RefusedName : public Corrections, public ::testing::WithParamInterface<RefusedNameCase> {};

TEST_P(RefusedName, IsRefusedBeforeAnythingIsWritten) {
    TCorrector corrector(file_);
    Change(Update(corrector, 2), rpPhone, "7######");
    corrector.OnNewDigits = [](int, TCorrector&, QString& name) { name = GetParam().answer; };
    try {
        corrector.Apply();
        FAIL() << "applied";
    } catch (const InvalidValueError& e) {
        EXPECT_TRUE(e.Message().endsWith("cannot name a corrected file: " + GetParam().message)) << e.what();
    }
    EXPECT_FALSE(QFile::exists(Saved("3852.dat")));
}

const QString kFolder = "give a file name without a folder";

INSTANTIATE_TEST_SUITE_P(
    Names, RefusedName,
    ::testing::Values(RefusedNameCase{"parentFolder", "../3852.7.dat", kFolder},
                      RefusedNameCase{"subFolder", "sub/3852.7.dat", kFolder},
                      RefusedNameCase{"absolutePath", "/tmp/3852.7.dat", kFolder},
                      RefusedNameCase{"dotDot", "..", kFolder},
                      RefusedNameCase{"colon", "a:b.dat", kFolder},
                      RefusedNameCase{"tab", "tab\t.dat", "it holds the control character U+0009"},
                      RefusedNameCase{"delete", "del\x7F.dat", "it holds the control character U+007F"},
                      RefusedNameCase{"c1First", QString("a") + QChar(0x80) + ".dat", "it holds the control character U+0080"},
                      RefusedNameCase{"c1Last", QString("a") + QChar(0x9F) + ".dat", "it holds the control character U+009F"},
                      RefusedNameCase{"leftToRightEmbedding", QString(QChar(0x202A)) + "a.dat",
                                      "it holds the direction control U+202A"},
                      RefusedNameCase{"rightToLeftOverride", QString("3852") + QChar(0x202E) + "tad.7",
                                      "it holds the direction control U+202E"},
                      RefusedNameCase{"leftToRightIsolate", QString("a") + QChar(0x2066) + ".dat",
                                      "it holds the direction control U+2066"},
                      RefusedNameCase{"popDirectionalIsolate", QString("a") + QChar(0x2069) + ".dat",
                                      "it holds the direction control U+2069"},
                      RefusedNameCase{"longAscii", QString(252, u'a') + ".dat",
                                      "it takes 256 bytes, more than the 255 of a file name"},
                      RefusedNameCase{"longInUtf8", QString(126, u'Ж') + ".dat",
                                      "it takes 256 bytes, more than the 255 of a file name"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RefusedNameMessage, ShowsHiddenCharactersAsCodePoints) {
    try {
        CheckOutputFileName(QString("3852") + QChar(0x202E) + "tad.7", "a corrected file");
        FAIL() << "accepted";
    } catch (const InvalidValueError& e) {
        EXPECT_EQ(e.Message(), "\"3852<U+202E>tad.7\" cannot name a corrected file: it holds the direction control U+202E");
    }
}

TEST_F(Corrections, AMaskThatGivesNoPhoneNumberNamesTheRecordAndTheMask) {
    for (const char* mask : {"#99999999999", "##999999", "99999999999"}) {
        TCorrector corrector(file_);
        Change(Update(corrector, 5), rpPhone, mask);
        EXPECT_THAT([&] { corrector.Apply(); },
                    ::testing::ThrowsMessage<InvalidValueError>(
                        ::testing::AllOf(HasSubstr("record 5"), HasSubstr(QString("\"%1\"").arg(mask).toStdString()))));
        EXPECT_FALSE(QFile::exists(Saved("3852.dat"))) << mask;
    }
}

TEST_F(Corrections, MatchesListTheOwnerRegionsFilesOrTheFileAloneWithoutOwner) {
    Install("3852.8.dat", {Item(12345678, "Long")}, 8);
    LoadDataFiles();
    const IPtr<IDataFile> file = TDataFile::FindLoaded("3852.dat");
    ASSERT_EQ(file->IndexInRegion(), 1);
    TCorrector corrector(file);
    TUpdateCorrection& update = Update(corrector, 3);
    Change(update, rpLastName, "Petrova");
    update.PrepareMatches(file);
    EXPECT_EQ(update.Matches->DataFileCount(), 2);
    ASSERT_EQ(update.Matches->Count(), 1);
    EXPECT_EQ(update.Matches->HitDataFileIndex(0), 1);
    EXPECT_EQ(update.MatchPos, 0);

    // The regions are rebuilt: the file outlives its owner and is corrected all the same.
    LoadDataFiles();
    ASSERT_FALSE(file->GetOwnerRegion());
    corrector.Apply();
    EXPECT_EQ(update.Matches->DataFileCount(), 1);
    EXPECT_EQ(Entries(Saved("3852.dat"))[3], "100002 Petrova Lenina");
}

TEST_F(Corrections, ProgressReportsTheSearchAndEveryRecordKept) {
    TCorrector corrector(file_);
    Delete(corrector, 4);
    Change(UpdateWhere(corrector, LastNameQuery("Ivanov")), rpStreet, "Nova");
    QStringList steps;
    corrector.OnProgress = [&steps](const QString& step, int percent) { steps << QString("%1 %2").arg(step).arg(percent); };
    corrector.Apply();
    EXPECT_EQ(steps.mid(0, 9), QStringList({"Search for changed data 0", "Search for changed data 50", "Loading data 0",
                                            "Loading data 13", "Loading data 25", "Loading data 38", "Loading data 63",
                                            "Loading data 75", "Loading data 88"}));
    EXPECT_TRUE(steps.contains("Writing file 100"));
}

TEST(CorrectionTexts, ListTheLowerCasedCaptionsInDisplayOrder) {
    TCorrector corrector(IPtr<IDataFile>{});
    auto& byQuery = static_cast<TDeleteCorrection&>(corrector.AddCorrection(ckDelete));
    SetPartText(byQuery.Query.Conditions, rpStreet, "Lenina");
    SetPartText(byQuery.Query.Conditions, rpLastName, "Ivanov");
    SetPartText(byQuery.Query.Conditions, rpTown, "Barnaul");
    SetPartText(byQuery.Query.Conditions, rpFirstName, "");
    auto& byNumber = static_cast<TUpdateCorrection&>(corrector.AddCorrection(ckUpdate));
    byNumber.RecordIndex = 5;
    byNumber.ChangedFields = 1u << rpStreet | 1u << rpPhone | 1u << rpFlat;
    SetPartText(byNumber.NewValues, rpStreet, "");
    SetPartText(byNumber.NewValues, rpPhone, "7#####");
    SetPartText(byNumber.NewValues, rpLastName, "not changed");
    auto& addition = static_cast<TAddCorrection&>(corrector.AddCorrection(ckAdd));
    SetPartInt(addition.Values, rpPhone, 100001);
    SetPartText(addition.Values, rpLastName, "Ivanov");
    SetPartInt(addition.Values, rpBuilding, 0);

    EXPECT_EQ(byQuery.GetConditionText(), u"фамилия Ivanov\rнас. пункт Barnaul\rулица Lenina"_qs);
    EXPECT_EQ(byQuery.GetNewDataText(), "");
    EXPECT_EQ(byNumber.GetConditionText(), "record 5");
    EXPECT_EQ(byNumber.GetNewDataText(), u"телефон 7#####\rулица "_qs);
    EXPECT_EQ(addition.GetConditionText(), "");
    EXPECT_EQ(addition.GetNewDataText(), u"телефон 100001\rфамилия Ivanov"_qs);
    EXPECT_EQ(RecordText(addition.Values), addition.GetNewDataText());
    EXPECT_EQ(addition.GetKind(), ckAdd);
    EXPECT_EQ(&addition.Collection(), &corrector);
}

TEST(PhoneMask, ReplacesDigitsAndPutsExtraLeadingCharactersInFront) {
    const struct {
        std::uint32_t phone;
        const char* mask;
        std::int32_t result;
    } cases[] = {
        {234, "#9#", 294},          {45, "7##", 745},    {100001, "######", 100001}, {100001, "9", 900001},
        {45, "", 45},               {45, "0##", 45},     {2147483647, "##########", 2147483647},
    };
    for (const auto& c : cases) EXPECT_EQ(ApplyPhoneMask(c.phone, c.mask), c.result) << c.phone << " " << c.mask;
    for (const char* mask : {"##5", "2#########", "12345678901", "x##"})
        EXPECT_THROW(ApplyPhoneMask(45, mask), InvalidValueError) << mask;
    EXPECT_THROW(ApplyPhoneMask(2147483647, "3#########"), InvalidValueError);
}

class CorrectorLifetime : public Corrections {};

TEST_F(CorrectorLifetime, OneListedCorrectorPerFileUntilItIsFreed) {
    TCorrection& first = NewCorrection(file_, ckDelete);
    TCorrection& second = NewCorrection(file_, ckAdd);
    ASSERT_EQ(Correctors.size(), 1u);
    TCorrector* corrector = Correctors[0];
    EXPECT_EQ(&first.Collection(), corrector);
    EXPECT_EQ(&second.Collection(), corrector);
    EXPECT_EQ(corrector->Count(), 2);
    EXPECT_THROW(corrector->AddCorrection(3), InvalidValueError);

    Install("3852.8.dat", {Item(12345678, "Long")}, 8);
    LoadDataFiles();
    NewCorrection(TDataFile::FindLoaded("3852.8.dat"), ckDelete);
    ASSERT_EQ(Correctors.size(), 2u);

    std::size_t listedWhenTold = 99;
    corrector->OnDestroy = [&](TCorrector& sender) {
        EXPECT_EQ(&sender, corrector);
        listedWhenTold = Correctors.size();
    };
    corrector->Delete(0);
    EXPECT_EQ(corrector->GetItem(0).GetKind(), ckAdd);
    EXPECT_THROW(corrector->Delete(1), InvalidValueError);
    delete corrector;
    EXPECT_EQ(listedWhenTold, 1u);

    bool told = false;
    Correctors[0]->OnDestroy = [&told](TCorrector&) { told = true; };
    FreeListedCorrectors();
    EXPECT_TRUE(Correctors.empty());
    EXPECT_FALSE(told);
}

}  // namespace
