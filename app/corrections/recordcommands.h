#pragma once
// TRecordCommands: the commands that turn into corrections: the full correction wizard, and the
// record commands on the active results tab (add an entry to the file of its first hit, edit the
// focused entry, delete the selected ones, edit or delete all entries the search found in every
// file it searched). Each command ends by showing the correctors it filled.

#include <QObject>

class TCorrectorTabs;
class TfrmMain;
class TfrmWizard;

class TRecordCommands : public QObject {
    Q_OBJECT
public:
    TRecordCommands(TfrmMain& window, TCorrectorTabs& tabs);

    void bbWizardClick();
    void bbAddRecordClick();
    void bbEditRecordClick();
    void bbDeleteRecordClick();
    void bbEditAllRecordsClick();
    void bbDeleteAllRecordsClick();
    // Enables the wizard while no corrector is being saved.
    void UpdateCommands();

private:
    // Makes the wizard run on its values page alone, with Finish.
    static void ShowValuesOnly(TfrmWizard& wizard);
    // Shows the wizard; whether the user finished it.
    static bool Finished(TfrmWizard& wizard);
    bool Confirmed(int question) const;

    TfrmMain& window_;
    TCorrectorTabs& tabs_;
};
