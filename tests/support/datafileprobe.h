#pragma once
// Reads everything a directory file offers, as the windows and the search would: the header and
// dictionaries, every record, every index entry and every dictionary entry. A damaged file must
// make this throw TdxError, never read outside the file. Header-only, for the fuzzers too.

#include <QString>

#include "engine/datafile/datafilev2.h"

inline void ProbeDataFile(const QString& path) {
    TDataFileV2 file(path);
    file.EnsureLoaded();
    file.Open();
    TPhoneRecord rec;
    for (int r = 0; r < file.RecordCount(); ++r) {
        file.ReadRecord(r, rec);
        for (TStoredOrder order : {soNameIndex, soAddressIndex})
            if (file.HasStoredOrder(order)) file.RecordAt(r, order);
    }
    for (TRecordPart part : datafile::kDictionaryParts)
        if (const TWideStringList1* dictionary = file.Dictionary(part))
            for (int i = 0; i < dictionary->Count(); ++i) file.GetString(part, i);
    file.Close();
}
