#pragma once
// Module writer: the directory file writer with its dictionaries, phone slots and index sorting.
// It uses core, platform, language, records and datafile.
//
// TPhoneCreator collects directory entries in memory and writes one complete directory data file
// (datafileformat.h). Direct mode keeps one entry per phone number (the first, or the last with
// ReplaceDuplicates) and writes them in number order; list mode keeps every entry and sorts them
// by TPhoneItem::Compare. Each text is entered in the text pool of its part as the entry comes,
// and the entry keeps only numbers (phoneentry.h); the file is streamed to its temporary file.
//
// Texts are stored as the file's code page gives them back: with a code page other than 1200
// each text is converted to it and back before it enters a dictionary, so the dictionaries hold,
// de-duplicate and sort exactly the texts a reader sees. A text longer than 255 units (bytes in
// an 8-bit code page) is cut at the last character boundary that fits; a negative building or
// apartment number is stored as none. CutCount() tells how many values were changed so.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/dataprogress.h"
#include "engine/datafile/datafileformat.h"
#include "engine/records/records.h"
#include "engine/records/textpool.h"
#include "engine/writer/listorder.h"
#include "engine/writer/phoneentry.h"
#include "engine/writer/phoneslots.h"

class TWriteSeam;

// One collected entry; the fields follow the display order of the parts.
class TPhoneItem {
public:
    std::uint32_t Phone = 0;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString Town;
    QString Street;
    std::int32_t Building = 0;
    QString BuildingC;
    std::int32_t Flat = 0;
    QString FlatC;

    // The text of a text part; the number of the phone, building or apartment.
    const QString& Text(TRecordPart part) const;
    std::int64_t Number(TRecordPart part) const;

    // The list-mode order (listorder.h): phone, last, first, middle name, town, street,
    // building, building part, apartment, apartment letter; numbers by value, texts by
    // CompareNatural in ItemCompareLangId ignoring case.
    static int Compare(const TPhoneItem& a, const TPhoneItem& b);
};

// The texts of an entry in the order of the file's dictionaries (datafile::kDictionaryParts):
// last, first and middle name, town, street, building part, apartment letter.
using TItemTexts = std::array<QStringView, datafile::kDictionaryCount>;

class TPhoneCreator {
public:
    // Throws InvalidValueError for `digits` outside 1 to 10, and in direct mode of 10.
    TPhoneCreator(std::uint8_t digits, std::uint16_t codePage, std::uint16_t langId, bool listMode);
    ~TPhoneCreator();
    TPhoneCreator(const TPhoneCreator&) = delete;
    TPhoneCreator& operator=(const TPhoneCreator&) = delete;

    // Takes the numbers through GetPartInt and the texts through GetPartText.
    void AddRecord(const TPhoneRecord& rec);
    // Throws InvalidValueError for a number of more than Digits digits.
    void AddItem(std::uint32_t phone, const QString& lastName, const QString& firstName,
                 const QString& middleName, const QString& town, const QString& street,
                 std::int32_t building, const QString& buildingC, std::int32_t flat,
                 const QString& flatC);
    // The same with the texts as views, which need to last only for the call.
    void AddItem(std::uint32_t phone, const TItemTexts& texts, std::int32_t building, std::int32_t flat);
    // Writes the file whole or not at all (an existing file is replaced only by a complete one).
    // Throws FileAccessError when it cannot be written and InvalidValueError when a value cannot
    // be stored in the format. The entries stay and may be saved again.
    void SaveToFile(const QString& fileName);

    int Count() const { return static_cast<int>(entries_.size()); }
    bool ListMode() const { return listMode_; }
    // The entries in their current order: the order in which they came (in direct mode, in which
    // their numbers first came), or after a save the order of its records, then those come since.
    TPhoneItem Item(int index) const;
    // The header of the last save.
    const QByteArray& Header() const { return header_; }
    // Texts cut to fit and negative numbers stored as none in the last save.
    int CutCount() const { return cutCount_; }

    // Direct mode: a later entry with the same number replaces the earlier one.
    bool ReplaceDuplicates = false;
    TDataProgressEvent OnProgress;

    // The file operations of SaveToFile; tests make them fail.
    void SetWriteSeam(TWriteSeam* seam) { seam_ = seam; }

private:
    void Report(const QString& step, int percent) const;

    // Direct mode: puts the entries in number order for the save, the slots following them.
    void ArrangeByNumber();

    QByteArray header_;
    std::vector<TPhoneEntry> entries_;
    // The texts of each dictionary's part, in datafile::kDictionaryParts order.
    std::array<TTextPool, datafile::kDictionaryCount> texts_;
    // Direct mode: the entry of each number given.
    std::unique_ptr<TPhoneSlots> slots_;
    std::uint16_t codePage_;
    std::uint16_t langId_;
    std::uint8_t digits_;
    bool listMode_;
    int cutCount_ = 0;
    TWriteSeam* seam_ = nullptr;
};
