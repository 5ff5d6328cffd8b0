#pragma once
// Module corrections: corrections of directory files, the corrector, its outputs by digit count
// and the phone masks. It uses every module below it except address, names and regions.
//
// The corrections of directory files. A TCorrector collects, in memory, the corrections a user
// makes to one data file: deletions, updates and additions. Apply reads the file once, drops,
// changes and adds entries, sorts them by the digit count of their numbers into ten writers and
// writes one complete file per digit count that received entries into the SaveData folder. The
// file itself, in Data, is never changed; a corrected file keeps its name there, and numbers that
// gained digits go to the files OnNewDigits names.
//
// Correctors lists every live corrector, at most one per data file, in creation order. The
// windows free correctors; the ones still listed when the program ends are freed unsaved.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/dataprogress.h"
#include "engine/core/errors.h"
#include "engine/records/idatafile.h"
#include "engine/core/interfaced.h"
#include "engine/records/isearchresults.h"
#include "engine/records/records.h"

class TCorrector;
class TDigitWriters;

// The kinds of correction, as GetKind answers them.
enum TCorrectionKind : std::uint8_t { ckDelete = 0, ckUpdate = 1, ckAdd = 2 };

class TCorrection {
public:
    virtual ~TCorrection() = default;
    TCorrection(const TCorrection&) = delete;
    TCorrection& operator=(const TCorrection&) = delete;

    virtual std::uint8_t GetKind() const = 0;
    // The text of the corrections list's new-data column: lines of a lower-cased part caption, a
    // blank and the value, joined by carriage returns.
    virtual QString GetNewDataText() const = 0;
    // The text of the corrections list's condition column, lines as above.
    virtual QString GetConditionText() const = 0;

    // The corrector that holds the correction.
    TCorrector& Collection() const { return collection_; }

protected:
    explicit TCorrection(TCorrector& collection) : collection_(collection) {}

private:
    TCorrector& collection_;
};

class TDeleteCorrection : public TCorrection {
public:
    explicit TDeleteCorrection(TCorrector& collection) : TCorrection(collection) {}
    std::uint8_t GetKind() const override { return ckDelete; }
    QString GetNewDataText() const override { return {}; }
    // "record N" for a record number, else the query's conditions.
    QString GetConditionText() const override;

    // The record to delete, from 0; -1: the records the file's search finds for Query.
    std::int32_t RecordIndex = -1;
    TQuery Query;
};

class TUpdateCorrection : public TCorrection {
public:
    explicit TUpdateCorrection(TCorrector& collection) : TCorrection(collection) {}
    std::uint8_t GetKind() const override { return ckUpdate; }
    // A line for each changed part with a value (the phone shows its mask as entered); an empty
    // value gives the caption and a blank: the part is cleared.
    QString GetNewDataText() const override;
    QString GetConditionText() const override;

    // Fills Matches with the records of `dataFile` this correction changes, in ascending record
    // order, and MatchPos with 0 (or -1 when there are none). The set lists the files of the
    // file's owner region, so the file's position in it is its IndexInRegion; a file without an
    // owner is listed alone.
    void PrepareMatches(const IPtr<IDataFile>& dataFile);
    // Sets every changed part of `rec` to its new value and runs the phone through the mask (a
    // record without a phone keeps none). Throws InvalidValueError when the mask does not give a
    // phone number (see ApplyPhoneMask).
    void ApplyTo(TPhoneRecord& rec) const;

    // The record to change, from 0; -1: the records the file's search finds for Query.
    std::int32_t RecordIndex = -1;
    TQuery Query;
    // Bit n set: part n (TRecordPart order) changes.
    std::uint16_t ChangedFields = 0;
    // The new value of each changed part; for the phone a mask of digits and '#'.
    TPhoneRecord NewValues;
    // Set by PrepareMatches during Apply.
    IPtr<ISearchResults> Matches;
    std::int32_t MatchPos = -1;
};

class TAddCorrection : public TCorrection {
public:
    explicit TAddCorrection(TCorrector& collection) : TCorrection(collection) {}
    std::uint8_t GetKind() const override { return ckAdd; }
    QString GetNewDataText() const override;
    QString GetConditionText() const override { return {}; }

    // The new entry.
    TPhoneRecord Values;
};

// Asked for the file that takes the numbers of `digits` digits; `fileName` arrives empty and
// returns a plain file name (no folder), or stays empty to leave those numbers out.
using TNewDigitsEvent = std::function<void(int digits, TCorrector& corrector, QString& fileName)>;

class TCorrector {
public:
    // An empty corrector of `dataFile`. Only NewCorrection lists correctors in Correctors.
    explicit TCorrector(const IPtr<IDataFile>& dataFile);
    // Unlists the corrector, tells OnDestroy, then frees the corrections.
    ~TCorrector();
    TCorrector(const TCorrector&) = delete;
    TCorrector& operator=(const TCorrector&) = delete;

    // Appends a correction of that kind. Throws InvalidValueError for another kind.
    TCorrection& AddCorrection(std::uint8_t kind);
    TCorrection& GetItem(int index) const { return *items_.at(index); }
    int Count() const { return static_cast<int>(items_.size()); }
    // Removes and frees the correction at `index`; throws InvalidValueError when there is none.
    void Delete(int index);

    // Writes the corrected files into SaveData (created when missing). The corrections stay; the
    // corrector may be applied again. Throws:
    // - InvalidValueError when a name from OnNewDigits is not a plain file name, or when a mask
    //   does not give a phone number (naming the record and the mask);
    // - TdxError kinds of the reader and the writer.
    // Files written before an error stay written; each file is written whole or not at all.
    // Outputs given the same name (letter case ignored) are merged into one file of the largest
    // of their digit counts.
    void Apply();

    const IPtr<IDataFile> DataFile;
    TNewDigitsEvent OnNewDigits;
    std::function<void(TCorrector& sender)> OnDestroy;
    TDataProgressEvent OnProgress;

private:
    void Report(const QString& step, int percent) const;
    // The deletion set, sorted by record number; prepares the match sets of the updates.
    IPtr<ISearchResults> FindChangedRecords();
    // Reads the file once in record order: drops the deleted records, updates the matched ones
    // and hands the others to the writers.
    void ReadCorrectedRecords(ISearchResults& deletions, TDigitWriters& writers);
    void ApplyUpdate(const TUpdateCorrection& update, TPhoneRecord& rec, int record) const;
    void AddNewEntries(TDigitWriters& writers) const;
    InvalidValueError TooManyDigits(const TPhoneRecord& rec, const QString& where) const;

    std::vector<std::unique_ptr<TCorrection>> items_;
};

// Every live corrector listed by NewCorrection, in creation order.
extern std::vector<TCorrector*> Correctors;

// The corrector of `dataFile` from Correctors (the same data-file object), created and listed
// when there is none, gets a new correction of `kind`.
TCorrection& NewCorrection(const IPtr<IDataFile>& dataFile, std::uint8_t kind);

// A line for each part of the record with a text, in display order.
QString RecordText(const TPhoneRecord& rec);

// Frees every corrector still listed, each with OnDestroy cleared first, so no window is called
// back; runs when the program ends.
void FreeListedCorrectors();

// The folder the corrected and imported files go to: the program folder's "SaveData/".
QString SaveDataPath();
