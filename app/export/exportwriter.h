#pragma once
// The writer of one export format: opened on its file when it is made, one record at a time,
// then finished, which writes the format's closing and puts the file in place. A writer dropped
// unfinished leaves nothing behind.

#include <cstdint>

#include "engine/records/records.h"

class TExportWriter {
public:
    virtual ~TExportWriter() = default;
    virtual void WriteRecord(const TPhoneRecord& rec) = 0;
    virtual void Finish() = 0;
};

// A phone, building or apartment number as stored: the file holds it unsigned.
inline std::uint32_t PartNumber(const TPhoneRecord& rec, TRecordPart part) {
    return static_cast<std::uint32_t>(GetPartInt(rec, part));
}

inline bool IsNumberPart(TRecordPart part) {
    return part == rpPhone || part == rpBuilding || part == rpFlat;
}
