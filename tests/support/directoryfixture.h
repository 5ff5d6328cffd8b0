#pragma once
// Builds directory files for tests with the writer, and reads them back as items.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "engine/datafile/datafile.h"
#include "engine/datafile/datafilev2.h"
#include "engine/writer/phonecreator.h"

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

// Two entries, 100 and 101, in a 3-digit direct-mode file in code page 1251: 2-byte records at
// 61; last names at 65 (count, offsets 6 and 13, "Иванов" at 71, "Петров" at 78); first names
// at 85, middle names 95, towns 99, streets 110, building parts 114, apartment letters 118; the
// name index at 125 and the address index at 127, one-byte entries; 129 bytes in all.
void WriteTinyDirectory(const QString& path);

// Every record of the file, in file order, as items.
std::vector<TPhoneItem> ReadItems(TDataFile& file);

// Fails the current test unless the index of `order` (when the file has it) names every record
// once, in ascending stored values of the order's key. The file must be open.
void ExpectIndexOrder(TDataFileV2& file, TStoredOrder order);

bool SameItem(const TPhoneItem& a, const TPhoneItem& b);
QString ItemText(const TPhoneItem& item);

QByteArray ReadWholeFile(const QString& path);

// Damages the directory file at `path`: entry `entry` of the index of `order` (the name or the
// address index, whose entries must take two bytes) then names record 65535. Answers the
// entry's offset in the file.
std::uint32_t PointIndexEntryNowhere(const QString& path, TStoredOrder order, int entry);
