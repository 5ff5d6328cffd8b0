// A region tree as deep as a main data file can make it: the start reads it, discovery attaches
// files along the whole chain, and the country, the paths and the common ancestor of two regions
// walk it from end to end.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QStringList>

#include "engine/address/addressfactory.h"
#include "engine/maindata/qvdata.h"
#include "engine/regions/region.h"
#include "engine/regions/regioncache.h"
#include "tests/support/directoryfixture.h"
#include "tests/support/maindatafixture.h"

namespace {

constexpr int kDeepest = kDeepChainDepth - 1;

class DeepRegionTree : public ::testing::Test {
protected:
    void SetUp() override {
        StartAddressFormatting();
        CreatorOptions three;
        three.digits = 3;
        WriteDirectory(data_.Program().Folder().File("Data/79.dat"), {Item(100, "Ivanov")}, three);
        WriteDirectory(data_.Program().Folder().File("Data/790.dat"), {Item(123, "Petrov")}, three);
    }
    void TearDown() override { StopAddressFormatting(); }

    static TQVRegion Record(int id) {
        TQVRegion region;
        MainData->ReadRegion(id, region);
        return region;
    }
    // The names of regions `from` down to 1, then the country's.
    static QStringList NamesUpFrom(int from) {
        QStringList names;
        for (int id = from; id >= 1; --id) names << QString("R%1").arg(id);
        return names << "Country";
    }
    static QStringList FileNames(IRegion& region) {
        QStringList names;
        for (int i = 0; i < region.DataFileCount(); ++i)
            names << QFileInfo(region.GetDataFile(i)->FileName()).fileName();
        return names;
    }

    ScopedMainData data_{DeepChainPlan(kDeepChainDepth)};
};

TEST_F(DeepRegionTree, DiscoveryAttachesEachFileAlongTheWholeChain) {
    LoadDataFiles();
    // "79.dat" comes first and joins the region where the two deep chains meet, then every
    // ancestor; "790.dat" joins the deepest region, which is appended after them.
    ASSERT_EQ(RegionCount(), kDeepChainDepth);
    EXPECT_EQ(GetRegion(0)->Id(), kDeepest - 1);
    EXPECT_EQ(GetRegion(kDeepest - 1)->Id(), 0);
    EXPECT_EQ(GetRegion(kDeepest)->Id(), kDeepest);
    EXPECT_EQ(FileNames(*GetRegion(kDeepest)), QStringList{"790.dat"});
    EXPECT_EQ(FileNames(*GetRegion(kDeepest / 2)), (QStringList{"79.dat", "790.dat"}));
    EXPECT_EQ(FileNames(*TRegion::GetById(0)), (QStringList{"79.dat", "790.dat"}));
    EXPECT_EQ(GetRegion(kDeepest - 1)->GetDataFile(1)->GetOwnerRegion(), GetRegion(kDeepest));
}

TEST_F(DeepRegionTree, PathsAndTheCountryWalkUpToTheTop) {
    TQVRegion deepest = Record(kDeepest);
    EXPECT_EQ(AddressFactory->FormatRegionPath(1033, deepest, false), NamesUpFrom(kDeepest).join(", "));
    EXPECT_EQ(deepest.CountryId, 0);

    TQVRegion forParents = Record(kDeepest);
    QStringList parents = NamesUpFrom(kDeepest - 1);
    parents.removeLast();
    EXPECT_EQ(AddressFactory->FormatParentPath(1033, forParents, false), parents.join(", "));

    TQVRegion forCountry = Record(kDeepest);
    EXPECT_EQ(AddressFactory->FormatCountry(1033, forCountry), "Country");
    TQVRegion uncounted = Record(kDeepest);
    EXPECT_EQ(GetCountryId(uncounted), 0);
    EXPECT_EQ(TRegion::GetById(kDeepest)->GetPath(1033), NamesUpFrom(kDeepest).join(", "));
}

TEST_F(DeepRegionTree, CodesOfTwoDeepRegionsMeetWhereTheirChainsDo) {
    TQVRegion region;
    QByteArray countryCode;
    QByteArray areaCode;
    ASSERT_TRUE(MainData->FindCodeRegion("79", region, countryCode, areaCode));
    EXPECT_EQ(region.Id, kDeepest - 1);
    EXPECT_EQ(MainData->CommonAncestor(Record(kDeepest), Record(kDeepChainDepth)), kDeepest - 1);
    EXPECT_EQ(MainData->CommonAncestor(Record(kDeepest), Record(0)), 0);
}

}  // namespace
