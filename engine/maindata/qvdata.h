#pragma once
// Module maindata: the reader and parser of the main data file and its region view. It uses core,
// platform, language, records and datafile (the file reader), and one module above it:
// qvregion.cpp formats a region's path through the address factory (address/addressfactory.h),
// since that path is an address in the region's language.
//
// The reader of the main data file "tarvelingdex.dat": the dialling-code plan, the region tree,
// the names table and the index from names to regions (layout in engine/maindata/maindataformat.h).
//
// ReadHeader reads the whole file into memory and checks every count, offset, id and length
// against the file and its tables; a damaged file raises CorruptFileError naming the file, the
// structure and the offset. Every lookup afterwards answers from memory, so the file is never
// held open; Acquire and Release keep their count for callers that bracket many lookups.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/maindata/qvregion.h"

class TQVData {
public:
    using TQVIntervals = std::vector<TQVInterval>;

    // Stores the path; opens nothing.
    explicit TQVData(const QString& fileName);
    ~TQVData();
    TQVData(const TQVData&) = delete;
    TQVData& operator=(const TQVData&) = delete;

    // Reads and checks the file. Throws FileAccessError when it cannot be read and
    // CorruptFileError when it is damaged. Called once, right after creation.
    void ReadHeader();
    // Decodes the file's bytes as ReadHeader does after reading them (for the fuzzer and tools).
    void ReadFrom(const QByteArray& bytes);

    // Bracket a run of lookups; nested use on one thread is what the count is for.
    void Acquire();
    void Release();

    // Every id and index below must lie within its table; one outside raises CorruptFileError.
    int IntervalSize() const;
    void ReadInterval(int index, TQVInterval& interval) const;
    // The region record; its Id is set to `id` and its CountryId to -1.
    void ReadRegion(int id, TQVRegion& region) const;
    // The region of the index-th top-level entry.
    void TopRegion(int index, TQVRegion& region) const;
    int ReadParent(int id) const;
    QString ReadName(int id) const;

    // True when exactly one interval matches the number; `interval` is then that one.
    bool FindInterval(const QByteArray& number, TQVInterval& interval) const;
    // Every interval that matches the number, in file order.
    bool FindIntervals(const QByteArray& number, TQVIntervals& intervals) const;
    // The region of every interval that matches the code, one entry per interval.
    bool FindRegionsByCode(const QByteArray& code, TQVRegionsArray& regions) const;
    // The range of name ids whose upper-cased text begins with `upperPrefix`.
    bool FindNameRange(const QString& upperPrefix, int& first, int& last) const;
    // The region of every name-to-region pair whose name begins with `text`, ignoring case;
    // one entry per pair, in pair order.
    bool FindRegionsByName(const QString& text, TQVRegionsArray& regions) const;
    // The nearest region that is A or an ancestor of A and also B or an ancestor of B; -1 when
    // they lie in different trees.
    int CommonAncestor(const TQVRegion& a, const TQVRegion& b) const;
    // The region a dialling code (or a directory file's base name) stands for: the region owning
    // all matching intervals, or the nearest one above all of them (regions with rfPassedOver are
    // passed over); the code split into country code and area code.
    bool FindCodeRegion(const QByteArray& number, TQVRegion& region, QByteArray& countryCode,
                        QByteArray& areaCode) const;
    // Splits an international number (the digits after "+") by the one interval that matches it.
    // Without a single match region.Id is -1, the codes are empty and `localNumber` is the number.
    void SplitPhone(const QByteArray& number, TQVRegion& region, QByteArray& countryCode,
                    QByteArray& areaCode, QByteArray& localNumber) const;
    // Appends the range start of every interval of the region that matches one of its codes; an
    // empty code list lists all the region's own intervals.
    void GetRegionCodes(const TQVRegion& region, QStringList& list) const;

    int RegionCount() const { return static_cast<int>(tables_.Regions.size()); }
    int IntervalCount() const { return static_cast<int>(tables_.Intervals.size()); }
    int NameCount() const { return static_cast<int>(tables_.Names.size()); }
    int PairCount() const { return static_cast<int>(tables_.Pairs.size()); }
    std::uint16_t TopCount() const { return static_cast<std::uint16_t>(tables_.TopRegions.size()); }
    std::uint8_t CodeLength() const { return tables_.CodeLength; }
    std::uint8_t NumberLength() const { return tables_.NumberLength; }
    int OpenCount() const { return openCount_; }
    const QString& FileName() const { return fileName_; }
    const std::vector<std::int32_t>& TopRegions() const { return tables_.TopRegions; }

    // The tables as read from the file.
    struct NamePair {
        std::int32_t NameId;
        std::int32_t RegionId;
    };
    struct Tables {
        std::uint8_t CodeLength = 0;
        std::uint8_t NumberLength = 0;
        std::vector<TQVInterval> Intervals;
        std::vector<TQVRegion> Regions;     // each with its Id set
        std::vector<std::int32_t> TopRegions;
        std::vector<QString> Names;
        std::vector<QString> UpperNames;    // WideUpperCase of Names
        std::vector<NamePair> Pairs;
    };

private:
    // Raises CorruptFileError for an id or index outside its table.
    void CheckId(const char* table, int id, std::size_t count) const;

    QString fileName_;
    int openCount_ = 0;
    Tables tables_;
};

// MainData, or a TdxError when the phone-data module has not loaded it.
TQVData& RequireMainData();

// Keeps a main data file acquired for a scope.
class TQVDataHold {
public:
    explicit TQVDataHold(TQVData& data) : data_(data) { data_.Acquire(); }
    ~TQVDataHold() { data_.Release(); }
    TQVDataHold(const TQVDataHold&) = delete;
    TQVDataHold& operator=(const TQVDataHold&) = delete;

    TQVData& operator*() const { return data_; }

private:
    TQVData& data_;
};

// The file name of the main data file inside DataPath.
inline constexpr char kMainDataFileName[] = "tarvelingdex.dat";

// The one reader of the main data file, created by the phone-data module's start.
extern std::unique_ptr<TQVData> MainData;
// The program folder followed by "Data/"; the main data file and every directory file are named
// relative to it.
extern QString DataPath;
