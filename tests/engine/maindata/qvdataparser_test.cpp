// The byte layout of main data files and the reader's checks of damaged ones.

#include "engine/maindata/qvdataparser.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/bytecodec.h"
#include "engine/core/errors.h"
#include "tests/support/maindatafixture.h"

namespace {

const char kTinyPlan[] = R"(
region 0 bits=3 codes=7
name 0 1033 "Ru"
region 1 parent=0 included=0
name 1 1049 "Мо"
interval 7495 7495 74959 1 1
)";

QByteArray Hex(const char* spaced) { return QByteArray::fromHex(QByteArray(spaced).replace(' ', "")); }

TEST(MainDataLayout, TinyPlanGivesTheseBytes) {
    const QByteArray expected = Hex(
        "29000000 62000000 68000000 84000000 01000000 04 05"   // table offsets, 1 interval, widths
        "37343935 3734393520 3734393539 01000000 01"           // "7495" "7495 " "74959" region 1
        "02000000 00000000 13000000 29000000"                  // 2 regions, record offsets
        "08 ffffffff 00 00 0100 00 0904 00000000 0100 37"     // region 0
        "00 00000000 00 01 00000000 0100 01 1904 01000000 0000"  // region 1
        "0100 00000000"                                        // top-level: region 0
        "02000000 00000000 06000000 0c000000"                  // 2 names, record offsets
        "0200 5200 7500 0200 1c04 3e04"                        // "Ru", "Мо"
        "02000000 00000000 00000000 01000000 01000000");       // pairs
    EXPECT_EQ(MainDataBytes(kTinyPlan).toHex(' '), expected.toHex(' '));
}

void PutU32(QByteArray& bytes, qsizetype offset, std::uint32_t value) { PatchU32(bytes, offset, value); }

const std::string kTwoIntervalsPlan = std::string(kTinyPlan) + "interval 7496 7496 74969 1 1\n";

struct DamageCase {
    const char* name;
    std::function<void(QByteArray&)> damage;
    const char* fault;
    const char* plan = kTinyPlan;
};

void PrintTo(const DamageCase& damage, std::ostream* out) { *out << damage.name; }

// Offsets from the golden layout above.
const DamageCase kDamages[] = {
    {"Empty", [](QByteArray& b) { b.clear(); }, "header at offset 0x0: the file holds 0 bytes"},
    {"HeaderCut", [](QByteArray& b) { b.truncate(21); }, "fewer than the 22 of the header"},
    {"IntervalCountPastTheEnd", [](QByteArray& b) { PutU32(b, 16, 1000); },
     "interval table at offset 0x16: 1000 entries of 19 bytes do not fit"},
    {"NegativeIntervalCount", [](QByteArray& b) { PutU32(b, 16, -1); }, "negative interval count -1"},
    {"IntervalRegionOutside", [](QByteArray& b) { PutU32(b, 36, 7); },
     "interval table at offset 0x24: interval 0: region 7 lies outside its table of 2 entries"},
    {"CountryCodeTooLong", [](QByteArray& b) { b[40] = 5; }, "country-code length 5 exceeds its code \"7495\""},
    {"RegionTableOutside", [](QByteArray& b) { PutU32(b, 0, 5000); }, "region table at offset 0x1388: starts outside"},
    {"NegativeRegionCount", [](QByteArray& b) { PutU32(b, 41, -3); }, "negative count -3"},
    {"RegionCountPastTheEnd", [](QByteArray& b) { PutU32(b, 41, 100); }, "101 entries of 4 bytes do not fit"},
    {"RegionOffsetsOutOfOrder", [](QByteArray& b) { PutU32(b, 49, 50); },
     "offset 41 of record 2 lies before that of record 1"},
    {"RegionRecordCut", [](QByteArray& b) { PutU32(b, 53, 30); }, "region 1 at offset 0x57: 2 bytes wanted, 0 left"},
    {"RegionPastTheFile", [](QByteArray& b) { PutU32(b, 53, 1000); }, "region 1 at offset 0x4c: runs past the end"},
    {"ParentOutside", [](QByteArray& b) { PutU32(b, 77, 2); }, "region 1 at offset 0x4d: parent 2 lies outside"},
    {"ParentsInACircle", [](QByteArray& b) { PutU32(b, 58, 1); }, "the parents of region 0 run in a circle"},
    {"IncludedPastTheRecord", [](QByteArray& b) { b[82] = char(200); }, "200 entries of 4 bytes do not fit"},
    {"IncludedOutside", [](QByteArray& b) { PutU32(b, 83, 4); }, "included-into region 4 lies outside"},
    {"NameIdOutside", [](QByteArray& b) { PutU32(b, 69, 2); }, "region 0 at offset 0x45: name 2 lies outside"},
    {"TopLevelIdOutside", [](QByteArray& b) { PutU32(b, 100, 2); }, "top-level region 2 lies outside"},
    {"NamesNotAfterTopLevel", [](QByteArray& b) { PutU32(b, 8, 108); }, "the names table must begin here"},
    {"NamePastItsRecord", [](QByteArray& b) { b[120] = 3; }, "name 0 at offset 0x7a: 3 entries of 2 bytes do not fit"},
    {"PairCountPastTheEnd", [](QByteArray& b) { PutU32(b, 132, 3); }, "pair table at offset 0x88: 3 entries"},
    {"PairNameOutside", [](QByteArray& b) { PutU32(b, 136, 5); }, "pair 0: name 5 lies outside"},
    {"PairRegionOutside", [](QByteArray& b) { PutU32(b, 140, 9); }, "pair 0: region 9 lies outside"},
    {"PairTableOutside", [](QByteArray& b) { PutU32(b, 12, 5000); }, "pair table at offset 0x1388: starts outside"},
    {"IntervalCountZero", [](QByteArray& b) { PutU32(b, 16, 0); },
     "interval table at offset 0x16: the table ends at 0x16, but the next one, the region table, begins at 0x29"},
    {"IntervalCountHalved", [](QByteArray& b) { PutU32(b, 16, 1); },
     "interval table at offset 0x16: the table ends at 0x29, but the next one, the region table, begins at 0x3c",
     kTwoIntervalsPlan.c_str()},
    {"PairCountZero", [](QByteArray& b) { PutU32(b, 132, 0); },
     "pair table at offset 0x84: the table ends at 0x88, 16 bytes before the end of the file"},
    {"PairsOffsetMovedBy4", [](QByteArray& b) { PutU32(b, 12, 0x88); },
     "names table at offset 0x68: the table ends at 0x84, but the next one, the pair table, begins at 0x88"},
    {"RegionRecordLeftOver", [](QByteArray& b) { b[73] = 0; },
     "region 0 at offset 0x4b: 1 bytes of the record are left over"},
    {"FirstRecordAfterTheOffsets", [](QByteArray& b) { PutU32(b, 45, 1); },
     "region table at offset 0x2d: the first record begins 1 bytes after the offsets"},
};

class DamagedMainData : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedMainData, IsRejectedNamingTheFileAndTheFault) {
    QByteArray bytes = MainDataBytes(GetParam().plan);
    GetParam().damage(bytes);
    try {
        ParseMainData(bytes, "Data/tarvelingdex.dat");
        FAIL() << "accepted";
    } catch (const CorruptFileError& e) {
        EXPECT_TRUE(e.Message().startsWith("Data/tarvelingdex.dat: ")) << e.what();
        EXPECT_TRUE(e.Message().contains(GetParam().fault)) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedMainData, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DamagedMainData, EveryTruncationIsRejected) {
    const QByteArray bytes = MainDataBytes(kTinyPlan);
    for (qsizetype length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(ParseMainData(bytes.left(length), "cut"), CorruptFileError) << length;
}

TEST(DamagedMainData, EveryFlippedByteIsReadOrRejected) {
    const QByteArray bytes = MainDataBytes(kTinyPlan);
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        for (char mask : {char(0x01), char(0x80), char(0xFF)}) {
            QByteArray damaged = bytes;
            damaged[at] = static_cast<char>(damaged[at] ^ mask);
            try {
                ParseMainData(damaged, "flipped");
            } catch (const CorruptFileError&) {
            }
        }
    }
}

}  // namespace
