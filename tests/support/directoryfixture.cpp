/*
 * Carries test entries through a whole round trip: items go to the writer, the file is read back
 * record by record, and the items can be compared or printed. Other helpers work below that level,
 * changing an index entry in the file's bytes or checking an index against the raw records. File
 * helpers throw std::runtime_error when a file cannot be read or written, while the index check
 * reports through gtest.
 */
#include "tests/support/directoryfixture.h"

#include <QFile>
#include <gtest/gtest.h>
#include <stdexcept>

#include "engine/core/bytecodec.h"
#include "engine/datafile/datafileformat.h"

TPhoneItem Item(std::uint32_t phone, const QString& last, const QString& first, const QString& middle,
                const QString& town, const QString& street, std::int32_t building, const QString& buildingC,
                std::int32_t flat, const QString& flatC) {
    return TPhoneItem{phone, last, first, middle, town, street, building, buildingC, flat, flatC};
}

void WriteDirectory(const QString& path, const std::vector<TPhoneItem>& items, const CreatorOptions& options) {
    TPhoneCreator creator(options.digits, options.codePage, options.langId, options.listMode);
    creator.ReplaceDuplicates = options.replaceDuplicates;
    for (const TPhoneItem& i : items)
        creator.AddItem(i.Phone, i.LastName, i.FirstName, i.MiddleName, i.Town, i.Street, i.Building, i.BuildingC,
                        i.Flat, i.FlatC);
    creator.SaveToFile(path);
}

void WriteTinyDirectory(const QString& path) {
    // The entries are handed over with 101 before 100. The options are 3 digits, code page 1251,
    // language 1049, then list mode and duplicate replacement both off.
    WriteDirectory(path,
                   {Item(101, "Петров", {}, {}, {}, {}, 4),
                    Item(100, "Иванов", "Иван", {}, "Город", {}, 12, {}, 0, "а")},
                   {3, 1251, 1049, false, false});
}

// Opens the file and closes it again after the last record, so a caller that goes on reading must
// open it anew.
std::vector<TPhoneItem> ReadItems(TDataFile& file) {
    std::vector<TPhoneItem> items;
    file.Open();
    for (int r = 0; r < file.RecordCount(); ++r) {
        TPhoneRecord rec;
        file.ReadRecord(r, rec);
        items.push_back(Item(static_cast<std::uint32_t>(GetPartInt(rec, rpPhone)), GetPartText(rec, rpLastName),
                             GetPartText(rec, rpFirstName), GetPartText(rec, rpMiddleName), GetPartText(rec, rpTown),
                             GetPartText(rec, rpStreet), GetPartInt(rec, rpBuilding), GetPartText(rec, rpBuildingC),
                             GetPartInt(rec, rpFlat), GetPartText(rec, rpFlatC)));
    }
    file.Close();
    return items;
}

bool SameItem(const TPhoneItem& a, const TPhoneItem& b) {
    return a.Phone == b.Phone && a.LastName == b.LastName && a.FirstName == b.FirstName &&
           a.MiddleName == b.MiddleName && a.Town == b.Town && a.Street == b.Street && a.Building == b.Building &&
           a.BuildingC == b.BuildingC && a.Flat == b.Flat && a.FlatC == b.FlatC;
}

QString ItemText(const TPhoneItem& i) {
    // Empty fields keep their place between the bars, so entry 100 of the tiny directory reads
    // "100|Иванов|Иван||Город||12||0|а".
    return QStringList{QString::number(i.Phone), i.LastName, i.FirstName, i.MiddleName, i.Town, i.Street,
                       QString::number(i.Building), i.BuildingC, QString::number(i.Flat), i.FlatC}
        .join(u'|');
}

QByteArray ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

std::uint32_t PointIndexEntryNowhere(const QString& path, TStoredOrder order, int entry) {
    QByteArray bytes = ReadWholeFile(path);
    const int section = order == soNameIndex ? datafile::kNameIndexSection : datafile::kAddressIndexSection;
    // The header field gives the start of the section, and entries of two bytes follow one
    // another: with a section at 300, entry 3 lies at 306.
    const std::uint32_t offset = LoadUN(bytes.constData() + datafile::SectionOffsetField(section), 4) + 2 * entry;
    bytes[offset] = char(0xFF);
    bytes[offset + 1] = char(0xFF);
    QFile file(path);
    // Opening for writing empties the file, so the whole image is written back, at its old length.
    // A short write throws, so that no test runs on half a file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
    return offset;
}

// A file without this index passes unchecked. The ASSERT macros leave only this function, so the
// calling test goes on after a failure.
void ExpectIndexOrder(TDataFileV2& file, TStoredOrder order) {
    if (!file.HasStoredOrder(order)) return;
    // There are as many positions as records, so if no record turns up twice, none is left out.
    std::vector<bool> seen(file.RecordCount());
    TRawRecord previous{};
    for (int position = 0; position < file.RecordCount(); ++position) {
        const int record = file.RecordAt(position, order);
        ASSERT_FALSE(seen[record]) << "record " << record << " twice in order " << int(order);
        seen[record] = true;
        TRawRecord raw;
        file.ReadRawRecord(record, raw);
        if (position > 0) {
            // Puts the raw values in the order of the key's levels. Arrays compare from the first
            // element on, so a later level decides only when all earlier ones are equal: (5, 2)
            // comes before (5, 3). Equal keys are allowed.
            auto key = [&](const TRawRecord& r) {
                std::array<std::uint32_t, kRecordPartCount> k;
                for (int level = 0; level < kRecordPartCount; ++level) k[level] = r[file.KeyPart(order, level)];
                return k;
            };
            ASSERT_LE(key(previous), key(raw)) << "position " << position << " of order " << int(order);
        }
        previous = raw;
    }
}
