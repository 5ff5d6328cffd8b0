/*
 * Builds the list of address builders once and routes each formatting request to the one that fits
 * its language. The list begins with a default builder, followed by those read from the numbered
 * folders, and does not change after construction. GetBuilder also notes the requested language in
 * the chosen builder, so one builder can serve several languages in turn. The global factory
 * exists only between StartAddressFormatting and StopAddressFormatting.
 */
#include "engine/address/addressfactory.h"

#include <QDir>
#include <QFileInfo>

#include "engine/address/addressbuilderfile.h"
#include "engine/core/errors.h"
#include "engine/language/languagechoice.h"
#include "engine/platform/programfolder.h"

std::unique_ptr<TQVAddressFactory> AddressFactory;

TQVAddressFactory::TQVAddressFactory() {
    items_.emplace_back();
    LoadLanguageFolders();
}

void TQVAddressFactory::LoadLanguageFolders() {
    const QDir programFolder(ProgramFolder());
    const QFileInfoList entries =
        programFolder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        bool isNumber = false;
        const int folderNumber = entry.fileName().toInt(&isNumber, 10);
        const QString file = entry.filePath() + u'/' + QLatin1String(kAddressBuilderFileName);
        // "1033" passes, while "0x409", "common" and "0" do not.
        if (!isNumber || folderNumber <= 0 || !QFileInfo::exists(file)) continue;
        // A fresh builder for each folder, added only after its file was read, keeps half-applied
        // settings out of the list.
        TQVAddressBuilder builder;
        try {
            ApplyAddressBuilderFile(file, builder);
        } catch (const TdxError&) {
            continue;  // a damaged file adds no builder; the other folders still count
        }
        builder.LangId = static_cast<std::uint16_t>(folderNumber & 0xFFFF);
        items_.push_back(std::move(builder));
    }
}

// The returned builder is shared. If 1033 serves a request for 2057 (both have primary language
// 9), its RequestedLangId becomes 2057, also for a reference obtained earlier for 1033.
TQVAddressBuilder& TQVAddressFactory::GetBuilder(std::uint16_t langId) {
    // Item 0 comes first, so it is chosen when no builder shares the language.
    TQVAddressBuilder* chosen =
        ChooseByLanguage(items_, langId, [](const TQVAddressBuilder& item) { return item.LangId; });
    chosen->RequestedLangId = langId;
    return *chosen;
}

QString TQVAddressFactory::FormatAddress(std::uint16_t langId, const TPhoneRecord& rec) {
    return GetBuilder(langId).FormatAddress(rec);
}

QString TQVAddressFactory::FormatFull(std::uint16_t langId, const TPhoneRecord& rec,
                                      TQVRegion& region) {
    return GetBuilder(langId).FormatFull(rec, region);
}

QString TQVAddressFactory::FormatCountry(std::uint16_t langId, TQVRegion& region) {
    return GetBuilder(langId).FormatCountry(region);
}

QString TQVAddressFactory::FormatRegionPath(std::uint16_t langId, TQVRegion& region,
                                            bool altNames) {
    return GetBuilder(langId).FormatRegionPath(region, altNames);
}

QString TQVAddressFactory::FormatParentPath(std::uint16_t langId, TQVRegion& region,
                                            bool altNames) {
    return GetBuilder(langId).FormatParentPath(region, altNames);
}

QString TQVAddressFactory::FormatRegionName(std::uint16_t langId, const TQVRegion& region,
                                            bool altFirst) {
    return GetBuilder(langId).FormatRegionName(region, altFirst);
}

// A second call reads the folders again and frees the former factory, which ends the life of
// references to its builders.
void StartAddressFormatting() { AddressFactory = std::make_unique<TQVAddressFactory>(); }

void StopAddressFormatting() { AddressFactory.reset(); }
