/*
 * Writes generated rows through the program's own directory writer and verifies the result through
 * its own reader. Writing takes the rows in the order they come, while checking sorts pointers to
 * them by phone and expects record n to equal row n of that order. The two functions share only
 * the rows and the path, and the first difference ends the check with an exception.
 */
#include "bench/benchdirectoryfile.h"

#include <algorithm>
#include <stdexcept>

#include "engine/datafile/datafile.h"
#include "engine/writer/phonecreator.h"

namespace {

// The row as the reader gives it back.
TPhoneRecord RecordOf(const DirectoryRow& row) {
    // Generated phones go no higher than 9999999, so the cast to int keeps their value.
    TPhoneRecord rec;
    rec.Values[rpPhone] = static_cast<int>(row.Phone);
    rec.Values[rpLastName] = row.LastName;
    rec.Values[rpFirstName] = row.FirstName;
    rec.Values[rpMiddleName] = row.MiddleName;
    rec.Values[rpTown] = row.Town;
    rec.Values[rpStreet] = row.Street;
    rec.Values[rpBuilding] = row.Building;
    rec.Values[rpBuildingC] = row.BuildingC;
    rec.Values[rpFlat] = row.Flat;
    rec.Values[rpFlatC] = row.FlatC;
    return rec;
}

[[noreturn]] void Mismatch(const QString& path, const QString& what) {
    throw std::runtime_error(QString("%1: %2").arg(path, what).toStdString());
}

}  // namespace

void WriteDirectoryFile(const std::vector<DirectoryRow>& rows, const QString& path, bool listMode) {
    TPhoneCreator creator(kGeneratedPhoneDigits, kBenchCodePage, kBenchLangId, listMode);
    for (const DirectoryRow& row : rows) {
        creator.AddItem(row.Phone, row.LastName, row.FirstName, row.MiddleName, row.Town,
                        row.Street, row.Building, row.BuildingC, row.Flat, row.FlatC);
    }
    creator.SaveToFile(path);
}

void CheckDirectoryFile(const std::vector<DirectoryRow>& rows, const QString& path) {
    // Sorting pointers leaves the caller's rows in place and copies no strings. Phones are unique,
    // so the order has no ties.
    std::vector<const DirectoryRow*> byPhone;
    byPhone.reserve(rows.size());
    for (const DirectoryRow& row : rows) byPhone.push_back(&row);
    std::sort(byPhone.begin(), byPhone.end(),
              [](const DirectoryRow* a, const DirectoryRow* b) { return a->Phone < b->Phone; });

    const IPtr<TDataFile> file = TDataFile::CreateDataFile(path);
    // This must precede the loop: equal counts are what keep byPhone[index] in range.
    if (file->RecordCount() != static_cast<int>(rows.size()))
        Mismatch(path, QString("%1 records instead of %2").arg(file->RecordCount()).arg(rows.size()));
    file->Open();
    TPhoneRecord rec;
    for (int index = 0; index < file->RecordCount(); ++index) {
        file->ReadRecord(index, rec);
        const TPhoneRecord expected = RecordOf(*byPhone[index]);
        for (int part = 0; part < kRecordPartCount; ++part) {
            if (rec.Values[part] != expected.Values[part]) {
                // Both texts go into a single arg call, so a first text that contains "%4" is not
                // mistaken for the place of the second.
                Mismatch(path, QString("record %1, part %2: \"%3\" instead of \"%4\"")
                                   .arg(index)
                                   .arg(part)
                                   .arg(rec.Values[part].toString(),
                                        expected.Values[part].toString()));
            }
        }
    }
    file->Close();
}
