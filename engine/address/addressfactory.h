#pragma once
// Module address: the address builders, their files, the per-language factory and region-path
// formatting. It uses core, platform, language, records and maindata.
//
// The per-language address formatters: the built-in builder (item 0) and one builder for each
// language folder beside the program ("<decimal language id>/addressbuilder.xml"). Every call
// names a 16-bit Windows language id; GetBuilder picks the builder, and the builder formats with
// region names in the requested language.

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/address/addressbuilder.h"

class TQVAddressFactory {
public:
    // Item 0 with the defaults, then one builder per language folder of ProgramFolder() whose
    // name is a number above 0 and whose "addressbuilder.xml" can be read. A file that cannot be
    // read or parsed adds no builder and stops nothing. The folders are read only here.
    TQVAddressFactory();

    int Count() const { return static_cast<int>(items_.size()); }
    const TQVAddressBuilder& Items(int index) const { return items_.at(index); }

    // The builder whose LangId equals langId; else among those of the same primary language
    // (langId & 0x3FF) the one with the smallest LangId; else item 0. Its RequestedLangId
    // becomes langId.
    TQVAddressBuilder& GetBuilder(std::uint16_t langId);

    // GetBuilder(langId), then the builder's operation of the same name.
    QString FormatAddress(std::uint16_t langId, const TPhoneRecord& rec);
    QString FormatFull(std::uint16_t langId, const TPhoneRecord& rec, TQVRegion& region);
    QString FormatCountry(std::uint16_t langId, TQVRegion& region);
    QString FormatRegionPath(std::uint16_t langId, TQVRegion& region, bool altNames);
    QString FormatParentPath(std::uint16_t langId, TQVRegion& region, bool altNames);
    QString FormatRegionName(std::uint16_t langId, const TQVRegion& region, bool altFirst);

private:
    void LoadLanguageFolders();

    std::vector<TQVAddressBuilder> items_;
};

// The one factory, created by StartAddressFormatting and freed by StopAddressFormatting.
extern std::unique_ptr<TQVAddressFactory> AddressFactory;

// Module start: creates AddressFactory from the language folders beside the program. Runs before
// the phone-data module starts.
void StartAddressFormatting();
// Module stop: frees AddressFactory with its builders.
void StopAddressFormatting();
