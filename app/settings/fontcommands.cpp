/*
 * Each command hands one of the window's font fields to ChooseFont, which overwrites it in place
 * on OK. The handler then passes the field on to the widgets already open, and a cancelled dialog
 * ends it before that step.
 */
#include "app/settings/fontcommands.h"

#include <QFontDialog>

#include "app/corrections/correctorform.h"
#include "app/frame/mainform.h"
#include "app/results/resultsform.h"
#include "app/settings/infofont.h"
#include "app/widgets/command.h"

TFontCommands::TFontCommands(TfrmMain& window) : QObject(&window), window_(window) {
    BindCommand(window.bbFontResult, this, &TFontCommands::bbFontResultClick);
    BindCommand(window.bbFontInfo, this, &TFontCommands::bbFontInfoClick);
    BindCommand(window.bbFontCorrections, this, &TFontCommands::bbFontCorrectionsClick);
    for (QAction* command : {window.bbFontResult, window.bbFontInfo, window.bbFontCorrections})
        SetCommandEnabled(command, true);
}

// The reference is written only after acceptance, so callers may pass the live field itself.
bool TFontCommands::ChooseFont(QFont& font) {
    window_.dlgFont->setCurrentFont(font);
    if (window_.dlgFont->exec() != QDialog::Accepted) return false;
    font = window_.dlgFont->selectedFont();
    return true;
}

void TFontCommands::bbFontResultClick() {
    if (!ChooseFont(window_.FResultsFont)) return;
    // The search goes through all levels below the page control, so a tab is found even when it
    // sits inside a page widget.
    for (TfrmResults* tab : window_.pcResults->findChildren<TfrmResults*>())
        tab->setFont(window_.FResultsFont);
}

void TFontCommands::bbFontInfoClick() {
    if (ChooseFont(window_.FInfoFont))
        ApplyInfoFont(window_.RVStyle, *window_.rvInfo, window_.FInfoFont);
}

void TFontCommands::bbFontCorrectionsClick() {
    if (!ChooseFont(window_.FCorrectionsFont)) return;
    for (TfrmCorrector* tab : window_.pcCorrections->findChildren<TfrmCorrector*>())
        tab->setFont(window_.FCorrectionsFont);
}
