/*
 * Runs an import from source to finished file. DoImport checks the settings, opens the source,
 * feeds the rows and, if asked, an existing file's records to one TPhoneCreator, and saves at the
 * end. The page is known through page_ only while a run lasts; it gets the progress and is asked
 * at intervals whether the user cancelled. The order in which rows and existing records are added
 * matters, since it decides which duplicate is kept.
 */
#include "app/importrun/importrun.h"

#include <QDir>
#include <QFileInfo>

#include "app/importrun/accesstable.h"
#include "app/importrun/dbfdataset.h"
#include "app/importrun/dsdatasource.h"
#include "app/importrun/importentry.h"
#include "app/importrun/importrow.h"
#include "app/importrun/textdatasource.h"
#include "engine/core/errors.h"
#include "engine/corrections/outputfilename.h"
#include "engine/datafile/datafile.h"
#include "engine/datafile/openbracket.h"
#include "engine/language/resformat.h"
#include "engine/language/resstrings.h"
#include "engine/writer/phonecreator.h"

namespace {

// Ids of the texts fetched through ResStr and ResFormat.
constexpr int kLoadingExistingData = 64300;
constexpr int kLoadingData = 64301;  // "Loading data: %d records"
constexpr int kImportFinished = 64302;
constexpr int kInformationTitle = 64609;
// Pending messages are processed, and the progress shown, every this many rows or records.
constexpr int kReportEvery = 100;
// The bar's range during writing, when positions are percentages.
constexpr int kFullBar = 100;

// Forgets the page of a run when the run ends, however it ends.
struct TPageOfRun {
    // A reference to the run's own pointer, so the destructor resets the member and not a copy.
    TImportWorkPage*& page;
    ~TPageOfRun() { page = nullptr; }
};

}  // namespace

TQVDataSource& TImportRun::CreateImportSource() {
    // The source goes before the dataset it refers to. References from an earlier call are invalid
    // from here on.
    FSource.reset();
    dataSet_.reset();
    switch (Settings.SourceKind) {
        case TImportSourceKind::Text:
            FSource = std::make_unique<TTextDataSource>(Settings.SourceFile, Settings.SourceCodePage,
                                                        Settings.Separator, Settings.FirstRowNames);
            break;
        case TImportSourceKind::Dbf:
            dataSet_ = std::make_unique<TDbfDataSet>(Settings.SourceFile, Settings.SourceCodePage);
            FSource = std::make_unique<TDSDataSource>(*dataSet_);
            break;
        case TImportSourceKind::Access:
            dataSet_ = std::make_unique<TAccessTable>(Settings.SourceFile, Settings.AccessTable);
            FSource = std::make_unique<TDSDataSource>(*dataSet_);
            break;
    }
    return *FSource;
}

void TImportRun::CheckFieldMap(int fieldCount) const {
    for (int target = 0; target < kImportTargetCount; ++target) {
        const int field = Settings.FieldMap[target];
        // With 5 fields, 0 to 4 pass, and so does kNoField; any other negative index is refused.
        if (field != kNoField && (field < 0 || field >= fieldCount))
            throw InvalidValueError(QString("%1: field %2 is assigned to \"%3\", but the source has %4 fields")
                                        .arg(Settings.SourceFile).arg(field).arg(ImportTargetCaption(target)).arg(fieldCount));
    }
}

void TImportRun::ShowLabel(const QString& text) {
    // Remembered for CreatorProgress, which compares it with the next text.
    shownLabel_ = text;
    page_->SetLabel(text);
}

void TImportRun::ShowPosition(int position) {
    shownPosition_ = position;
    page_->SetBarPosition(position);
}

void TImportRun::CreatorProgress(const QString& text, int percent) {
    // A repeated report returns before ProcessMessages too, so the user's actions are handled only
    // when something changes.
    if (!page_ || (shownPosition_ == percent && shownLabel_ == text)) return;
    ShowPosition(percent);
    ShowLabel(text);
    page_->ProcessMessages();
}

void TImportRun::LoadExistingData(TPhoneCreator& creator, bool stopWhenCancelled) {
    const IPtr<TDataFile> file = TDataFile::CreateDataFile(Settings.ExistingFile);
    file->EnsureLoaded();
    const TOpenBracket open(*file);
    const int count = file->RecordCount();
    ShowLabel(ResStr(kLoadingExistingData));
    page_->SetBarRange(count);
    ShowPosition(0);
    TPhoneRecord rec;
    for (int i = 0; i < count; ++i) {
        file->ReadRecord(i, rec);
        // The cast makes a number stored as a negative int count with its ten digits: -1 is
        // 4294967295.
        if (DecimalDigits(static_cast<std::uint32_t>(GetPartInt(rec, rpPhone))) <= Settings.Digits)
            creator.AddRecord(rec);
        if (i % kReportEvery != 0) continue;
        ShowPosition(i);
        page_->ProcessMessages();
        // When the existing records come first, the file is read to its end and DoImport looks at
        // the cancellation afterwards.
        if (stopWhenCancelled && page_->Cancelled()) return;
    }
}

void TImportRun::LoadRows(TPhoneCreator& creator, TQVDataSource& source) {
    const TImportRow row(source, Settings.FieldMap);
    TImportEntryMaker maker;
    for (int c = 0; !source.Eof(); source.Next()) {
        // c counts the rows read, including those left out below. The test comes before rows 0,
        // 100, 200 and so on, so a run already cancelled adds none.
        if (c % kReportEvery == 0) {
            ShowLabel(ResFormat(kLoadingData, {c}));
            page_->ProcessMessages();
            if (page_->Cancelled()) return;
        }
        ++c;
        const std::optional<std::uint32_t> phone = row.PhoneNumber();
        // With Digits at 7, the number 12345678 is passed over.
        if (!phone || DecimalDigits(*phone) > Settings.Digits) continue;
        // The entry views the row and the maker's buffers, so it is added before source.Next()
        // moves on.
        const TImportedEntry& e = maker.Make(row, *phone);
        creator.AddItem(e.Phone, e.Texts, e.Building, e.Flat);
    }
}

bool TImportRun::DoImport(TImportWorkPage& page) {
    page_ = &page;
    // Clears page_ on every return and on exceptions, after which CreatorProgress does nothing.
    const TPageOfRun forget{page_};
    page.RunStarts();
    CheckOutputFileName(Settings.FileName, "the imported file");
    if (!QDir().mkpath(Settings.OutputFolder))
        throw FileAccessError(QString("%1: cannot create the folder").arg(Settings.OutputFolder));
    TQVDataSource& source = CreateImportSource();
    // Done before any row is read, as the rows use these indexes unchecked.
    CheckFieldMap(source.FieldCount());

    TPhoneCreator creator(Settings.Digits, Settings.CodePage, Settings.LangId, Settings.Duplicates == dpAcceptAll);
    // For dpReject both this and the list mode flag are false.
    creator.ReplaceDuplicates = Settings.Duplicates == dpReplace;
    creator.OnProgress = [this](const QString& text, int percent) { CreatorProgress(text, percent); };

    // An existing file that is not there, or is a folder, is simply not combined; it is no error.
    const bool combine = Settings.Existing != TExistingData::Replace && !Settings.ExistingFile.isEmpty() &&
                         QFileInfo(Settings.ExistingFile).isFile();
    // Under dpReject records added first win, so here the existing ones prevail over the rows;
    // under dpReplace the rows prevail.
    if (combine && Settings.Existing == TExistingData::CombineFirst) LoadExistingData(creator, false);
    ShowPosition(0);
    if (page.Cancelled()) return false;
    LoadRows(creator, source);
    if (page.Cancelled()) return false;
    if (combine && Settings.Existing == TExistingData::CombineLast) LoadExistingData(creator, true);
    // The last look at the cancellation: nothing has been saved up to here, and from WritingStarts
    // on the run goes through to the end.
    if (page.Cancelled()) return false;

    page.WritingStarts();
    // Replaces the record count that LoadExistingData may have set as the range.
    page.SetBarRange(kFullBar);
    creator.SaveToFile(Settings.OutputFolder + Settings.FileName);
    page.Succeeded(ResStr(kInformationTitle), ResStr(kImportFinished));
    return true;
}
