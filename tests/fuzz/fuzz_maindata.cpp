// Main data files of any content: the reader either refuses them with CorruptFileError or reads
// tables whose every look-up then answers without reading outside them or failing.

#include <cstddef>
#include <cstdint>

#include "engine/core/errors.h"
#include "engine/maindata/qvdata.h"

namespace {

// Enough of each table to reach every kind of record without making a run slow.
constexpr int kProbes = 64;

// Asks for nine names, three kinds in three languages each, then takes the common ancestor with
// region 0. For id 0 the region meets itself.
void LookUpRegion(const TQVData& data, int id) {
    TQVRegion region;
    data.ReadRegion(id, region);
    for (std::uint8_t kind = 0; kind <= 2; ++kind)
        for (std::uint16_t lang : {std::uint16_t(1033), std::uint16_t(1049), std::uint16_t(3081)})
            GetRegionName(region, kind, lang);
    GetCountryId(region);
    TQVRegion first;
    data.ReadRegion(0, first);
    data.CommonAncestor(region, first);
    QStringList codes;
    data.GetRegionCodes(region, codes);
}

// Only the calls matter here, since the answers are dropped. The region, country and area filled
// by FindCodeRegion are handed on to SplitPhone, so their order counts.
void LookUpNumber(const TQVData& data, const QByteArray& number) {
    TQVInterval interval;
    data.FindInterval(number, interval);
    TQVData::TQVIntervals intervals;
    data.FindIntervals(number, intervals);
    TQVRegionsArray regions;
    data.FindRegionsByCode(number, regions);
    TQVRegion region;
    QByteArray country, area, local;
    data.FindCodeRegion(number, region, country, area);
    data.SplitPhone(number, region, country, area, local);
}

// Each loop stops at the table's own count or at kProbes, whichever is smaller, so an empty table
// gives no passes. LookUpRegion also reads region 0, which is there whenever the first loop runs.
void LookUpEverything(const TQVData& data) {
    for (int id = 0; id < std::min(data.RegionCount(), kProbes); ++id) LookUpRegion(data, id);
    for (int i = 0; i < std::min<int>(data.TopCount(), kProbes); ++i) {
        TQVRegion region;
        data.TopRegion(i, region);
    }
    for (const char* number : {"", "7", "tarvelingdex"}) LookUpNumber(data, number);
    for (int i = 0; i < std::min(data.IntervalCount(), kProbes); ++i) {
        TQVInterval interval;
        data.ReadInterval(i, interval);
        LookUpNumber(data, interval.Code);
        // One digit past the end of the range: 375171 becomes 3751711, a number longer than the
        // bound it starts with.
        LookUpNumber(data, interval.RangeTo + "1");
    }
    for (int j = 0; j < std::min(data.NameCount(), kProbes); ++j) {
        TQVRegionsArray regions;
        data.FindRegionsByName(data.ReadName(j).left(2), regions);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    MainData = std::make_unique<TQVData>("fuzz/tarvelingdex.dat");
    try {
        // The bytes are read from memory. Only a CorruptFileError from this call counts as a
        // refusal; another exception here, or any from the look-ups below, escapes and ends the
        // fuzzer.
        MainData->ReadFrom(QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size)));
    } catch (const CorruptFileError&) {
        MainData.reset();
        return 0;
    }
    LookUpEverything(*MainData);
    MainData.reset();
    return 0;
}
