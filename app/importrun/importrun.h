#pragma once
// The import run: the row source of the chosen kind, and the run that maps each row to a
// directory entry and writes one new directory file with TPhoneCreator, optionally taking in the
// records of an existing directory file first or last. The import wizard and `tdxtool import`
// drive it; the work page is theirs.

#include <QChar>
#include <QString>
#include <cstdint>
#include <memory>

#include "app/importrun/dataset.h"
#include "app/importrun/importtargets.h"
#include "app/importrun/qvdatasource.h"

class TPhoneCreator;

enum class TImportSourceKind { Text, Dbf, Access };

// The items of the duplicates choice.
enum TDuplicatesChoice : int {
    dpAcceptAll = 0,  // list mode: every record is kept
    dpReject = 1,     // direct mode: the first record of a number wins
    dpReplace = 2,    // direct mode: the last record of a number wins
};

// What becomes of an existing directory file of the new file's name.
enum class TExistingData { Replace, CombineFirst, CombineLast };

struct TImportSettings {
    TImportSourceKind SourceKind = TImportSourceKind::Text;
    QString SourceFile;
    // The code page of a text file, and of a DBF table that names none of its own.
    std::uint16_t SourceCodePage = 1251;
    QChar Separator = u'\t';
    bool FirstRowNames = false;
    QString AccessTable;
    TFieldMap FieldMap = EmptyFieldMap();

    // The new file: OutputFolder (with a trailing "/"; made with its parents when missing) and a
    // plain FileName in it.
    QString OutputFolder;
    QString FileName;
    std::uint8_t Digits = 7;
    std::uint16_t CodePage = 1251;
    std::uint16_t LangId = 1049;
    TDuplicatesChoice Duplicates = dpAcceptAll;
    // A directory file whose records are combined with the rows when it exists and Existing is
    // not Replace.
    QString ExistingFile;
    TExistingData Existing = TExistingData::Replace;
};

// The work page as the run sees it.
class TImportWorkPage {
public:
    virtual ~TImportWorkPage() = default;
    // The run begins: Back and Import are disabled.
    virtual void RunStarts() = 0;
    virtual void SetLabel(const QString& text) = 0;
    virtual void SetBarRange(int maximum) = 0;
    virtual void SetBarPosition(int position) = 0;
    // Lets the user act (Cancel, closing the window) while the run works.
    virtual void ProcessMessages() = 0;
    virtual bool Cancelled() = 0;
    // The file is being written: Cancel is disabled.
    virtual void WritingStarts() = 0;
    // The file is written: the information message without buttons, and Finish is enabled.
    virtual void Succeeded(const QString& title, const QString& text) = 0;
};

class TImportRun {
public:
    explicit TImportRun(const TImportSettings& settings) : Settings(settings) {}

    // Frees the current row source and creates a new one for Settings, standing on its first
    // row. Throws when the source cannot be opened.
    TQVDataSource& CreateImportSource();
    // The current row source, or nullptr before the first CreateImportSource.
    TQVDataSource* Source() const { return FSource.get(); }

    // Runs the import once: true when the new file was written, false when the page was
    // cancelled (then nothing is written). Rows and existing records whose number has more
    // digits than Settings.Digits are left out. Throws InvalidValueError for a file name that is
    // not plain or a field map naming a field the source lacks, and whatever the source, the
    // existing file or the writer throw.
    bool DoImport(TImportWorkPage& page);

    // The writer's progress during the run: shows the step and the figure unless the page
    // already shows both, and lets the user act. Outside a run it does nothing.
    void CreatorProgress(const QString& text, int percent);

    TImportSettings Settings;

private:
    void CheckFieldMap(int fieldCount) const;
    void LoadExistingData(TPhoneCreator& creator, bool stopWhenCancelled);
    void LoadRows(TPhoneCreator& creator, TQVDataSource& source);
    void ShowLabel(const QString& text);
    void ShowPosition(int position);

    std::unique_ptr<TQVDataSource> FSource;
    // The opened DBF or Access table behind FSource.
    std::unique_ptr<TDataSet> dataSet_;
    TImportWorkPage* page_ = nullptr;  // of the run in progress
    QString shownLabel_;
    int shownPosition_ = -1;
};
