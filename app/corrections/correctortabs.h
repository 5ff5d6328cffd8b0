#pragma once
// TCorrectorTabs: what the main window does with its correctors: a corrections tab for each,
// wired to the window (the extra-digits question, the destroy notice, the progress); the save
// list with an entry per corrector and Save All; saving into SaveData; deleting corrections from
// a list and the Delete key by focus. While a corrector saves, every command that would change a
// corrector or save again is disabled; a failed save keeps the corrector, its tab and its entry.

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QAction;
class QString;
class TCorrector;
class TfrmCorrector;
class TfrmMain;
class TfrmNewDigits;

class TCorrectorTabs : public QObject {
    Q_OBJECT
public:
    explicit TCorrectorTabs(TfrmMain& window);
    // The correctors still listed no longer call the window.
    ~TCorrectorTabs() override;

    // Wires `Corrector` to the window, lists it in the save list and shows its tab, made when it
    // has none; the Edit tab of the ribbon becomes active.
    void ShowCorrector(TCorrector& Corrector);
    // Writes the corrector's files into SaveData and frees it. Throws what the corrector's Apply
    // throws; the corrector then stays.
    void SaveCorrector(TCorrector& Corrector);
    // Fills the save list from Correctors; Save and Save All are enabled while it has entries.
    void UpdateCorrectorList();

    // The list of the active corrections tab; nullptr without one.
    TfrmCorrector* ActiveCorrector() const;
    // Whether a corrector is being saved.
    bool Saving() const { return FSaving; }
    // Runs the record command Delete for the Delete key over the results; set by the window.
    std::function<void()> OnDeleteRecord;
    // Called when saving starts and ends, so commands elsewhere follow Saving().
    std::function<void()> OnSavingChanged;

private:
    void CorrectorNewDigits(int Digits, TCorrector& Corrector, QString& FileName);
    void CorrectorDestroy(TCorrector& Sender);
    void bbCorrectorsClick(QAction* entry);
    void actSaveAllExecute();
    void bbDeleteCorrectionClick();
    void bbKeyDelClick();
    void pcCorrectionsChange();
    void tvCorrectionsFocusedRecordChanged(int row);
    void SetSaving(bool saving);
    void UpdateCommands();
    int TabOf(const TCorrector& Corrector) const;
    TfrmCorrector* CorrectorForm(int tab) const;
    // Runs a save command; an error goes to the application's error handler.
    void RunSave(const std::function<void()>& save);

    TfrmMain& window_;
    std::vector<QAction*> correctorEntries_;
    bool FSaving = false;
};

// The extra-digits dialog while it shows.
extern QPointer<TfrmNewDigits> frmNewDigits;
