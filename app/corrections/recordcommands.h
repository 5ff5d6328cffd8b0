#pragma once
// TRecordCommands: the commands that turn into corrections: the full correction wizard, and the
// record commands on the active results tab (add an entry, edit or delete the focused or
// selected entries, edit or delete all entries found). Each command ends by showing the
// correctors it filled.

#include <QObject>

class TCorrectorTabs;
class TfrmMain;
class TfrmWizard;

class TRecordCommands : public QObject {
    Q_OBJECT
public:
    TRecordCommands(TfrmMain& window, TCorrectorTabs& tabs);

    void bbWizardClick();
    // Enables the wizard while no corrector is being saved.
    void UpdateCommands();

private:
    TfrmMain& window_;
    TCorrectorTabs& tabs_;
};
