#pragma once
// Builds directory files for tests with the writer, and reads them back as items.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "engine/datafile.h"
#include "engine/phonecreator.h"

struct CreatorOptions {
    std::uint8_t digits = 7;
    std::uint16_t codePage = 1251;
    std::uint16_t langId = 1049;
    bool listMode = true;
    bool replaceDuplicates = false;
};

// An item from its ten fields in display order.
TPhoneItem Item(std::uint32_t phone, const QString& last = {}, const QString& first = {},
                const QString& middle = {}, const QString& town = {}, const QString& street = {},
                std::int32_t building = 0, const QString& buildingC = {}, std::int32_t flat = 0,
                const QString& flatC = {});

// Writes `items` as the directory file `path`.
void WriteDirectory(const QString& path, const std::vector<TPhoneItem>& items, const CreatorOptions& options = {});

// Every record of the file, in file order, as items.
std::vector<TPhoneItem> ReadItems(TDataFile& file);

bool SameItem(const TPhoneItem& a, const TPhoneItem& b);
QString ItemText(const TPhoneItem& item);

QByteArray ReadWholeFile(const QString& path);
