#include "engine/corrections/digitwriters.h"

#include "engine/datafile/datafileformat.h"

TDigitWriters::TDigitWriters(IDataFile& source, const TDataProgressEvent& onProgress)
    : phoneLength_(source.PhoneLength()) {
    for (int k = 0; k < kCount && phoneLength_ + k <= datafile::kMaxPhoneLength; ++k) {
        writers_[k] = std::make_unique<TPhoneCreator>(static_cast<std::uint8_t>(phoneLength_ + k), source.CodePage(),
                                                      source.LangId(), true);
        writers_[k]->OnProgress = onProgress;
    }
}

bool TDigitWriters::Add(const TPhoneRecord& rec) {
    const auto phone = static_cast<std::uint32_t>(GetPartInt(rec, rpPhone));
    const int extraDigits = phone == 0 ? 0 : std::max(DecimalDigits(phone) - phoneLength_, 0);
    if (extraDigits >= kCount) return false;
    writers_[extraDigits]->AddRecord(rec);
    return true;
}
