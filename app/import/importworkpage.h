#pragma once
// The work page of the import wizard as the import run sees it: its button, progress bar and
// label, the wizard's Back, Cancel and Finish, and the main window's balloon for the message of
// success.

#include "app/importrun/importrun.h"

class TfrmImport;

class TWizardWorkPage : public TImportWorkPage {
public:
    explicit TWizardWorkPage(TfrmImport& wizard) : wizard_(wizard) {}

    void RunStarts() override;
    void SetLabel(const QString& text) override;
    void SetBarRange(int maximum) override;
    void SetBarPosition(int position) override;
    void ProcessMessages() override;
    bool Cancelled() override;
    void WritingStarts() override;
    void Succeeded(const QString& title, const QString& text) override;
    // The writing failed: Cancel is enabled again, so that the wizard can be closed.
    void WritingFailed();

private:
    TfrmImport& wizard_;
};
