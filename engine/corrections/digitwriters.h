#pragma once
// The ten writers of a correction run, one per digit count: writer k takes the entries whose
// phone numbers have P + k digits, P being the corrected file's phone length; entries without a
// phone or with fewer digits go to writer 0. The writers collect in list mode, in the corrected
// file's code page and language. Digit counts beyond the 10 of a 32-bit number get no writer: no
// entry can have them.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/dataprogress.h"
#include "engine/records/idatafile.h"
#include "engine/writer/phonecreator.h"
#include "engine/records/records.h"

class TDigitWriters {
public:
    static constexpr int kCount = 10;

    // `source` must be loaded. Each writer reports its steps to `onProgress`.
    TDigitWriters(IDataFile& source, const TDataProgressEvent& onProgress);

    // Adds the entry to the writer of its phone's digit count; false, adding nothing, when it has
    // more than P + 9 digits.
    bool Add(const TPhoneRecord& rec);
    int PhoneLength() const { return phoneLength_; }
    // The entries of writer k (0 for a digit count without a writer).
    int EntryCount(int k) const { return writers_[k] ? writers_[k]->Count() : 0; }
    // Writer k, which must have entries.
    TPhoneCreator& Writer(int k) { return *writers_[k]; }

private:
    int phoneLength_;
    std::array<std::unique_ptr<TPhoneCreator>, kCount> writers_;
};
