/*
 * Checks which interface language is chosen at start and how its strings are then served. Each
 * test prepares a program folder with language files and settings, and the choice tests also set
 * the system's language candidates; all of this must be in place before `StartUILanguage`, which
 * reads it. The outcome is seen in three ways: the configured language, the language in use, and
 * the text `ResStr` returns. Tests that need a loaded language share a fixture that has already
 * started Russian.
 */
#include "engine/language/uilanguage.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/platform/settingskey.h"
#include "engine/platform/systemlanguages.h"
#include "engine/language/resstrings.h"
#include "tests/engine/language/testlanguage.h"
#include "tests/support/tempfolder.h"

namespace {

constexpr int kRussian = 1049;
constexpr int kUkrainian = 1058;
constexpr int kGerman = 1031;
const QString kTranslatedError = QStringLiteral("Ошибка");

enum class File { Sound, Truncated, WithoutStringTable };

class UILanguageTest : public ::testing::Test {
protected:
    // The language and the hook belong to the whole process, so without this the next test would
    // begin with this one's strings. It also runs after a failed assertion, and before `program_`
    // is destroyed, so the language is stopped while its folder still exists.
    void TearDown() override {
        StopUILanguage();
        SetResStringHook(nullptr);
    }

    // The folder is named by the decimal language number, giving `1049/tarvelingdex.mui`, the path
    // that `LanguageFilePath` forms.
    void Install(int langId, File file) const {
        const QByteArray bytes = file == File::Sound       ? TestLanguage()
                                 : file == File::Truncated ? TruncatedTestLanguage()
                                                           : TestLanguageWithoutStringTable();
        program_.Folder().WriteFile(QString::number(langId) + "/tarvelingdex.mui", bytes);
    }

    // nullptr: no settings at all; "": the key without `UILanguage`; else the value as stored.
    static void Configure(const char* uiLanguage) {
        if (!uiLanguage)
            return;
        SettingsKey key(kTarvelingdexKey);
        // Some value must be written for the key to exist without `UILanguage`. Otherwise the ""
        // case would be the same as having no settings, which means English instead of automatic.
        key.Write("Theme", 1);
        if (*uiLanguage)
            key.Write("UILanguage", QString::fromUtf8(uiLanguage));
        key.Flush();
    }

    // Lives as long as the test, since language files are looked up in its folder.
    IsolatedProgram program_;
};

// `configured` is what the settings ask for and `current` what was really loaded. They differ when
// a file is missing or broken: with 1049 stored and only a Ukrainian file that loads, they are
// 1049 and 1058.
struct ChoiceCase {
    const char* name;
    const char* uiLanguage;
    std::map<int, File> files;
    LanguageCandidates candidates;
    int configured;
    int current;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

// `WithParamInterface` adds `GetParam` to a fixture that already derives from `Test`;
// `TestWithParam` would bring in a second `Test` base.
class LanguageChoiceTest : public UILanguageTest,
                           public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LanguageChoiceTest, ChoosesTheFirstLanguageWhoseFileLoads) {
    const ChoiceCase& c = GetParam();
    Configure(c.uiLanguage);
    for (const auto& [langId, file] : c.files)
        Install(langId, file);
    OverrideLanguageCandidates(c.candidates);

    StartUILanguage();

    EXPECT_EQ(ConfiguredLanguage(), c.configured);
    EXPECT_EQ(GetCurrentLanguage(), c.current);
    // Every installed file has the same Russian strings whatever its folder, so the translated
    // text is expected for Ukrainian too. This shows that a file is in use, while
    // `GetCurrentLanguage` shows which one.
    EXPECT_EQ(ResStr(64610),
              c.current == kEnglishLanguage ? QStringLiteral("Error") : kTranslatedError);
}

const LanguageCandidates kEverywhereRussian = {kRussian, kRussian, kRussian,
                                               kRussian, kRussian, kRussian};
// Only the last candidate is set, so the search must pass all the empty ones before it finds
// Ukrainian.
const LanguageCandidates kOnlySystemUkrainian = {std::nullopt, std::nullopt, std::nullopt,
                                                 std::nullopt, std::nullopt, kUkrainian};

// In the last case the empty candidate is skipped, German has no file, Ukrainian loads, and
// Russian is not reached although its file is sound. The case names become test names, so they
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoiceTest,
    ::testing::Values(ChoiceCase{"NoSettingsKeyIsEnglishWhateverTheSystemSays",
                                 nullptr,
                                 {{kRussian, File::Sound}},
                                 kEverywhereRussian,
                                 kEnglishLanguage,
                                 kEnglishLanguage},
                      ChoiceCase{"KeyWithoutValueIsAutomatic",
                                 "",
                                 {{kRussian, File::Sound}},
                                 {kRussian},
                                 kAutomaticLanguage,
                                 kRussian},
                      ChoiceCase{"UnreadableValueIsAutomatic",
                                 "Russian",
                                 {{kRussian, File::Sound}},
                                 {std::nullopt, kRussian},
                                 kAutomaticLanguage,
                                 kRussian},
                      ChoiceCase{"ConfiguredLanguageComesBeforeTheCandidates",
                                 "1058",
                                 {{kRussian, File::Sound}, {kUkrainian, File::Sound}},
                                 kEverywhereRussian,
                                 kUkrainian,
                                 kUkrainian},
                      ChoiceCase{"ConfiguredEnglishLoadsNothing",
                                 "1033",
                                 {{kRussian, File::Sound}},
                                 kEverywhereRussian,
                                 kEnglishLanguage,
                                 kEnglishLanguage},
                      ChoiceCase{"MissingFolderFallsBackToTheCandidates",
                                 "1049",
                                 {{kUkrainian, File::Sound}},
                                 kOnlySystemUkrainian,
                                 kRussian,
                                 kUkrainian},
                      ChoiceCase{"MissingFolderWithoutCandidatesIsEnglish",
                                 "1049",
                                 {},
                                 kEverywhereRussian,
                                 kRussian,
                                 kEnglishLanguage},
                      ChoiceCase{"BrokenFileIsPassedOver",
                                 "1049",
                                 {{kRussian, File::Truncated}, {kUkrainian, File::Sound}},
                                 kOnlySystemUkrainian,
                                 kRussian,
                                 kUkrainian},
                      ChoiceCase{"BrokenFileAloneIsEnglish",
                                 "0",
                                 {{kRussian, File::Truncated}},
                                 kEverywhereRussian,
                                 kAutomaticLanguage,
                                 kEnglishLanguage},
                      ChoiceCase{"FileWithoutStringTableIsPassedOver",
                                 "0",
                                 {{kRussian, File::WithoutStringTable}, {kUkrainian, File::Sound}},
                                 {kRussian, std::nullopt, std::nullopt, kUkrainian},
                                 kAutomaticLanguage,
                                 kUkrainian},
                      ChoiceCase{"CandidatesAreTriedInOrder",
                                 "0",
                                 {{kRussian, File::Sound}, {kUkrainian, File::Sound}},
                                 {std::nullopt, kGerman, kUkrainian, kRussian},
                                 kAutomaticLanguage,
                                 kUkrainian}),
    [](const auto& info) { return std::string(info.param.name); });

class LoadedLanguageTest : public UILanguageTest {
protected:
    // If the language does not load, the assertion fails here and the test body is not run, so the
    // tests below can rely on Russian being in use.
    void SetUp() override {
        Install(kRussian, File::Sound);
        Configure("1049");
        StartUILanguage();
        ASSERT_EQ(GetCurrentLanguage(), kRussian);
    }
};

// 65440 is looked up as 63440, which is why both numbers give the same text. The shift covers
// 65440 to 65535; 65439, one below it, keeps its own text.
TEST_F(LoadedLanguageTest, HighNumbersAreLookedUp2000Lower) {
    const std::pair<int, const char*> cases[] = {
        {65440, "Строка 65440"}, {65535, "Строка 65535"}, {65439, "Строка 65439"},
        {63440, "Строка 65440"}, {64610, "Ошибка"},
    };
    for (const auto& [id, text] : cases) {
        QString value;
        EXPECT_TRUE(MUILoadResString(id, value)) << id;
        EXPECT_EQ(value, QString::fromUtf8(text)) << id;
    }
}

TEST_F(LoadedLanguageTest, UnknownMissingAndEmptyStringsAreNotAnswered) {
    // -1 and 65536 are no string numbers; 64608 is not in the file; 64609 is empty there.
    for (const int id : {-1, 65536, 64608, 64609}) {
        // The preset text reveals whether a refused call wrote to `value`. That is required only
        // for numbers outside 0 to 65535; for the others the test leaves the content open.
        QString value = QStringLiteral("untouched");
        EXPECT_FALSE(MUILoadResString(id, value)) << id;
        if (id < 0 || id > 65535) {
            EXPECT_EQ(value, "untouched") << id;
        }
    }
    // An unanswered number falls through to the built-in table, so an empty translation shows
    // English text and not a blank, even with Russian loaded.
    EXPECT_EQ(ResStr(64609), "Information");
    EXPECT_EQ(ResStr(64608), "Warning");
}

TEST_F(LoadedLanguageTest, LongTranslationsAreCutTo4095Characters) {
    QString value;
    ASSERT_TRUE(MUILoadResString(64000, value));
    // The limit counts UTF-16 units, and this letter takes one, so exactly 4095 letters remain.
    EXPECT_EQ(value, QString(4095, QChar(u'Ю')));
}

TEST_F(LoadedLanguageTest, SwitchingToEnglishReleasesTheFileAndBackLoadsItAgain) {
    EXPECT_EQ(ResStr(64610), kTranslatedError);

    SetLanguage(kEnglishLanguage);
    EXPECT_EQ(GetCurrentLanguage(), kEnglishLanguage);
    EXPECT_EQ(ConfiguredLanguage(), kEnglishLanguage);
    QString value;
    // With English in use there is no file to ask, so the lookup fails and `ResStr` below returns
    // the built-in text.
    EXPECT_FALSE(MUILoadResString(64610, value));
    EXPECT_EQ(ResStr(64610), "Error");

    SetLanguage(kRussian);
    EXPECT_EQ(GetCurrentLanguage(), kRussian);
    EXPECT_EQ(ResStr(64610), kTranslatedError);
}

TEST_F(LoadedLanguageTest, SetLanguageStoresNothing) {
    SetLanguage(kEnglishLanguage);
    // A newly opened key still reads the 1049 written by `Configure`, though the running program
    // now reports English as configured. Storing the choice is left to the caller.
    EXPECT_EQ(SettingsKey(kTarvelingdexKey).ReadInteger("UILanguage"), kRussian);
}

TEST(LanguageFilePath, IsTheProgramFileNameInTheLanguageFolder) {
    IsolatedProgram program;
    // The number is appended directly, so the folder's path must already end with a separator.
    EXPECT_EQ(LanguageFilePath(1049), program.Folder().Path() + "1049/tarvelingdex.mui");
}

}  // namespace
