#include "engine/storedorder.h"

int TStoredOrderReader::RecordAt(int position) {
    return order_ == soRecords ? position : file_.RecordAt(position, order_);
}

const TRawRecord& TStoredOrderReader::RawAt(int position) {
    if (position != cachedPosition_) {
        file_.ReadRawRecord(RecordAt(position), cached_);
        cachedPosition_ = position;
    }
    return cached_;
}

int TStoredOrderReader::LowerBound(TRecordPart part, int first, int last, std::int64_t bound) {
    std::int64_t low = first, high = std::int64_t{last} + 1;
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (ValueAt(static_cast<int>(middle), part) < bound)
            low = middle + 1;
        else
            high = middle;
    }
    return static_cast<int>(low);
}

int TStoredOrderReader::LowerBoundNear(TRecordPart part, int first, int last, std::int64_t bound) {
    std::int64_t low = first;
    for (std::int64_t step = 1; low <= last; step *= 2) {
        const std::int64_t probe = std::min<std::int64_t>(low + step - 1, last);
        if (ValueAt(static_cast<int>(probe), part) >= bound)
            return LowerBound(part, static_cast<int>(low), static_cast<int>(probe), bound);
        low = probe + 1;
    }
    return last + 1;
}

std::optional<TPositionBlock> TStoredOrderReader::FindKeyRange(TRecordPart part, int first,
                                                               int last, std::int64_t from,
                                                               std::int64_t to) {
    if (first > last || from > to) return std::nullopt;
    const int start = LowerBound(part, first, last, from);
    if (start > last || ValueAt(start, part) > to) return std::nullopt;
    return TPositionBlock{start, LowerBoundNear(part, start, last, to + 1) - 1};
}
