/*
 * Collects the entries of a directory and writes them to a file. AddItem puts the texts into one
 * pool per dictionary and keeps only their ids with the numbers. In direct mode slots_ maps each
 * phone number to its entry, so a number occurs once; in list mode there are no slots and repeated
 * numbers are kept. SaveToFile brings the entries into their final order and hands the pools and
 * entries to a TSaveRun, which prepares and writes the data.
 */
#include "engine/writer/phonecreator.h"

#include "engine/core/errors.h"
#include "engine/language/resstrings.h"
#include "engine/platform/codepages.h"
#include "engine/platform/filewriter.h"
#include "engine/writer/saverun.h"

using namespace datafile;

namespace {

constexpr int kWritingFile = 64392;  // the step text of the file's completion

constexpr int kMaxDirectDigits = 9;  // 10^Digits slots must fit a signed 32-bit number
constexpr std::size_t kMaxEntries = 2147483647;  // the readers count records in signed 32 bits

std::uint64_t PowerOfTen(int digits) {
    // Ten digits would give 10000000000, more than 32 bits hold, hence the 64-bit result.
    std::uint64_t power = 1;
    for (int i = 0; i < digits; ++i) power *= 10;
    return power;
}

}  // namespace

TPhoneCreator::TPhoneCreator(std::uint8_t digits, std::uint16_t codePage, std::uint16_t langId, bool listMode)
    : codePage_(codePage), langId_(langId), digits_(digits), listMode_(listMode) {
    if (digits < kMinPhoneLength || digits > kMaxPhoneLength)
        throw InvalidValueError(QString("a directory's phone numbers have %1 to %2 digits, not %3")
                                    .arg(kMinPhoneLength).arg(kMaxPhoneLength).arg(digits));
    // List mode leaves slots_ null, so each use of it has to depend on the mode.
    if (listMode) return;
    if (digits > kMaxDirectDigits)
        throw InvalidValueError(QString("direct mode holds numbers of at most %1 digits, not %2")
                                    .arg(kMaxDirectDigits).arg(digits));
    slots_ = std::make_unique<TPhoneSlots>(static_cast<std::uint32_t>(PowerOfTen(digits)));
}

TPhoneCreator::~TPhoneCreator() = default;

void TPhoneCreator::AddRecord(const TPhoneRecord& rec) {
    AddItem(static_cast<std::uint32_t>(GetPartInt(rec, rpPhone)), GetPartText(rec, rpLastName),
            GetPartText(rec, rpFirstName), GetPartText(rec, rpMiddleName), GetPartText(rec, rpTown),
            GetPartText(rec, rpStreet), GetPartInt(rec, rpBuilding), GetPartText(rec, rpBuildingC),
            GetPartInt(rec, rpFlat), GetPartText(rec, rpFlatC));
}

void TPhoneCreator::AddItem(std::uint32_t phone, const QString& lastName, const QString& firstName,
                            const QString& middleName, const QString& town, const QString& street,
                            std::int32_t building, const QString& buildingC, std::int32_t flat,
                            const QString& flatC) {
    // The order of the texts must be that of kDictionaryParts, because text d goes into pool d and
    // its id into the part kDictionaryParts[d].
    AddItem(phone, {lastName, firstName, middleName, town, street, buildingC, flatC}, building, flat);
}

void TPhoneCreator::AddItem(std::uint32_t phone, const TItemTexts& texts, std::int32_t building, std::int32_t flat) {
    // A longer number would lie beyond the digits of every phone search of the file.
    if (phone >= PowerOfTen(digits_))
        throw InvalidValueError(QString("phone number %1 has more than the %2 digits of the directory")
                                    .arg(phone).arg(digits_));
    const std::uint32_t slot = listMode_ ? TPhoneSlots::kNone : slots_->Get(phone);
    // For a number already present the first entry stays, unless ReplaceDuplicates is set; leaving
    // here also keeps the texts of the ignored entry out of the pools.
    if (slot != TPhoneSlots::kNone && !ReplaceDuplicates) return;
    // Direct mode needs no such check: its nine digits allow at most 1000000000 entries.
    if (listMode_ && entries_.size() >= kMaxEntries)
        throw InvalidValueError(QString("a directory file holds at most %1 entries").arg(kMaxEntries));
    TPhoneEntry entry;
    entry.parts[rpPhone] = phone;
    // The cast keeps the bits of a negative number, and Item reads the part back through
    // SignedNumber.
    entry.parts[rpBuilding] = static_cast<std::uint32_t>(building);
    entry.parts[rpFlat] = static_cast<std::uint32_t>(flat);
    // The seven searches wait for memory together rather than one after another.
    std::array<TTextPool::Lookup, kDictionaryCount> lookups;
    for (int d = 0; d < kDictionaryCount; ++d) lookups[d] = texts_[d].Prepare(texts[d]);
    for (int d = 0; d < kDictionaryCount; ++d) entry.parts[kDictionaryParts[d]] = texts_[d].Id(lookups[d]);
    if (slot != TPhoneSlots::kNone) {
        // The new entry takes the old one's position, so the slot of the number stays right.
        entries_[slot] = entry;
        return;
    }
    // The size before the push is the index the new entry will have.
    if (!listMode_) slots_->Set(phone, static_cast<std::uint32_t>(entries_.size()));
    entries_.push_back(entry);
}

TPhoneItem TPhoneCreator::Item(int index) const {
    const TPhoneEntry& entry = entries_[index];
    // An entry holds text ids only, which have a meaning just in the pool of their own part.
    const auto text = [&](TRecordPart part) { return texts_[DictionarySection(part)].Text(entry.parts[part]); };
    return {entry.Phone(),   text(rpLastName), text(rpFirstName), text(rpMiddleName),
            text(rpTown),    text(rpStreet),   entry.SignedNumber(rpBuilding), text(rpBuildingC),
            entry.SignedNumber(rpFlat), text(rpFlatC)};
}

void TPhoneCreator::Report(const QString& step, int percent) const {
    if (OnProgress) OnProgress(step, percent);
}

void TPhoneCreator::ArrangeByNumber() {
    // Numbers 300 and 100 added in that order have entries 0 and 1; the slots yield the sources 1,
    // 0, and afterwards 100 is entry 0 and 300 is entry 1.
    std::vector<std::uint32_t> sourceOf;
    sourceOf.reserve(entries_.size());
    slots_->ForEach([&](std::uint32_t, std::uint32_t entry) { sourceOf.push_back(entry); });
    ArrangeEntries(entries_, sourceOf);
    // The slots still hold the old positions; without this step a later AddItem would replace the
    // wrong entry. Indexes passed to Item also change their meaning here.
    for (std::uint32_t e = 0; e < entries_.size(); ++e) slots_->Set(entries_[e].Phone(), e);
}

void TPhoneCreator::SaveToFile(const QString& fileName) {
    // Also without a single text: the reader refuses a file whose code page it cannot read.
    if (codePage_ != kCodePageUtf16 && !IsCodePageAvailable(codePage_))
        throw InvalidValueError(QString("code page %1 is not one this system can write").arg(codePage_));
    // Slot order: number order in direct mode, the current order in list mode.
    if (!listMode_) ArrangeByNumber();
    const TDataProgressEvent report = [this](const QString& step, int percent) { Report(step, percent); };
    TSaveRun run(entries_, texts_, codePage_, report);
    // The texts are processed and list entries sorted before the file object is made, so a failure
    // in these steps comes before any output.
    run.ProcessStrings();
    run.BuildHeader(digits_, codePage_, langId_);
    // Header and cut count are copied out because the run ends with this method; they are set even
    // if the writing below fails.
    header_ = run.Header();
    cutCount_ = run.CutCount();
    if (listMode_) run.SortEntries(langId_);
    TWholeFile file(fileName, seam_ ? *seam_ : DefaultWriteSeam());
    run.Write(file);
    const QString step = ResStr(kWritingFile);
    Report(step, 0);
    // An exception from Write leaves the method before this point, so a partly written file is not
    // committed.
    file.Commit();
    Report(step, 100);
}
