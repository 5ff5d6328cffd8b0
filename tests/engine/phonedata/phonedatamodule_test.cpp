#include "engine/phonedata/phonedatamodule.h"

#include <gtest/gtest.h>

#include "engine/names/fullname.h"
#include "engine/maindata/qvdata.h"
#include "tests/support/maindatafixture.h"

namespace {

const char kOneRegionPlan[] = R"(
region 0 codes=375
name 0 1033 "Belarus"
interval 375 375 375 0 3
)";

const char kTwoRegionsPlan[] = R"(
region 0
name 0 1033 "Belarus"
region 1 parent=0
name 0 1033 "Minsk"
)";

QString DataFile(const IsolatedProgram& program) {
    return program.Folder().File(QString("Data/") + kMainDataFileName);
}

TEST(PhoneDataModule, StartLoadsTheMainDataFileAndStopFreesEverything) {
    IsolatedProgram program;
    program.Folder().WriteFile(QString("Data/") + kMainDataFileName, MainDataBytes(kOneRegionPlan));
    // What a localised window or an import left behind.
    PartCaptions[rpPhone] = "Phone";
    PatronymicEndings = {"son"};
    StartPhoneDataModule();
    EXPECT_EQ(PartCaptions[rpPhone], "Телефон");
    EXPECT_EQ(PartCaptions[rpFlatC], "Кв. доп.");
    EXPECT_EQ(PatronymicEndings.size(), 8);
    EXPECT_TRUE(PatronymicEndings.contains("оглы"));
    EXPECT_EQ(DataPath, program.Folder().Path() + "Data/");
    ASSERT_TRUE(MainData);
    EXPECT_EQ(MainData->FileName(), DataFile(program));
    EXPECT_EQ(MainData->RegionCount(), 1);
    EXPECT_FALSE(BusinessForms.isEmpty());
    EXPECT_FALSE(PatronymicEndings.isEmpty());

    StopPhoneDataModule();
    EXPECT_FALSE(MainData);
    EXPECT_TRUE(DataPath.isEmpty());
    EXPECT_TRUE(BusinessForms.isEmpty());
    EXPECT_TRUE(PatronymicEndings.isEmpty());
}

TEST(PhoneDataModule, ARestartReadsTheFileAgain) {
    IsolatedProgram program;
    program.Folder().WriteFile(QString("Data/") + kMainDataFileName, MainDataBytes(kOneRegionPlan));
    StartPhoneDataModule();
    program.Folder().WriteFile(QString("Data/") + kMainDataFileName, MainDataBytes(kTwoRegionsPlan));
    EXPECT_EQ(MainData->RegionCount(), 1);
    StartPhoneDataModule();
    EXPECT_EQ(MainData->RegionCount(), 2);
    StopPhoneDataModule();
}

TEST(PhoneDataModule, StartFailsWithTheMessageTheProgramShowsBeforeEnding) {
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"missing", QByteArray()},
        {"damaged", MainDataBytes(kOneRegionPlan).left(30)},
    };
    for (const auto& [what, bytes] : cases) {
        IsolatedProgram program;
        if (!bytes.isEmpty()) program.Folder().WriteFile(QString("Data/") + kMainDataFileName, bytes);
        try {
            StartPhoneDataModule();
            ADD_FAILURE() << what << " file accepted";
        } catch (const MainDataStartError& e) {
            EXPECT_EQ(e.Message(), "File " + program.Folder().Path() +
                                       "Data/tarvelingdex.dat not found.\nProgram terminated.")
                << what;
            EXPECT_EQ(MainDataStartError::Title(), "Error");
            EXPECT_TRUE(e.Reason().contains(DataFile(program))) << e.Reason().toStdString();
        }
        EXPECT_FALSE(MainData) << what;
        StopPhoneDataModule();
    }
}

}  // namespace
