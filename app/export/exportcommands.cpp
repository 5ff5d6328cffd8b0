/*
 * Takes an export from the click to the finished file: a button's tag opens the save dialog on its
 * file type, the type accepted there picks the writer, and Export passes the result set to
 * ExportResults while the status bar follows. The result set is looked up before the dialog and
 * again in Export, and both steps end quietly without one. Progress steps let the window's events
 * through, so running_ keeps a click from starting another export meanwhile.
 */
#include "app/export/exportcommands.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QScopedValueRollback>

#include "app/export/writers/exportencodings.h"
#include "app/frame/appevents.h"
#include "app/frame/mainform.h"
#include "app/results/resultsform.h"
#include "app/results/resultstabs.h"
#include "app/widgets/command.h"
#include "app/widgets/savetextfiledialog.h"
#include "app/widgets/statusbar.h"
#include "engine/core/errors.h"
#include "engine/language/resstrings.h"

namespace {

constexpr int kExportStep = 64425;  // "Export"

// The status bar's progress pane while an export runs, given back however it ends.
class TExportProgress {
public:
    explicit TExportProgress(TfrmMain& window) : window_(window) {
        window_.barStatus->SetPanelText(TfrmMain::kPanelStep, ResStr(kExportStep));
        window_.bbProgress->setValue(0);
        window_.barProgress->show();
    }
    ~TExportProgress() {
        window_.barProgress->hide();
        window_.bbProgress->setValue(0);
        window_.barStatus->SetPanelText(TfrmMain::kPanelStep, QString());
    }
    TExportProgress(const TExportProgress&) = delete;
    TExportProgress& operator=(const TExportProgress&) = delete;

    void Step(int percent) {
        window_.bbProgress->setValue(percent);
        // Lets the window repaint and answer input during the export; a tab can be closed or a
        // button clicked inside this call.
        QCoreApplication::processEvents();
    }

private:
    TfrmMain& window_;
};

}  // namespace

TExportCommands::TExportCommands(TfrmMain& window) : QObject(&window), window_(window) {
    // The tag is a TExportFormat value and also the dialog's filter index, so the dialog's filters
    // must stand in the order of those values.
    const std::pair<QAction*, int> buttons[] = {
        {window.bbExport, efText}, {window.bbExportText, efText}, {window.bbExportDBF, efDbf}, {window.bbExportXML, efXml}};
    for (const auto& [button, tag] : buttons) BindCommand(button, this, [this, tag = tag] { bbExportTextClick(tag); });
    connect(window.dlgExport, &TSaveTextFileDialog::TypeChange, this, &TExportCommands::dlgExportTypeChange);
}

void TExportCommands::EnableExport(bool enabled) {
    for (QAction* command : {window_.bbExport, window_.bbExportText, window_.bbExportDBF, window_.bbExportXML})
        SetCommandEnabled(command, enabled);
}

ISearchResults* TExportCommands::ResultsToExport() const {
    const TResultsTabs& tabs = *window_.ResultsTabs;
    if (!tabs.FTabPopupMode) {
        const TfrmResults* active = tabs.GetActiveResults();
        return active ? active->Results() : nullptr;
    }
    // With the tab menu open, a pmTabsTag below 0 gives no result set; there is no falling back to
    // the active tab.
    QWidget* page = tabs.pmTabsTag >= 0 ? window_.pcResults->widget(tabs.pmTabsTag) : nullptr;
    const auto* tab = page ? page->findChild<TfrmResults*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return tab ? tab->Results() : nullptr;
}

void TExportCommands::bbExportTextClick(int tag) {
    ISearchResults* results = ResultsToExport();
    if (running_ || !results) return;
    std::vector<TSaveTextFileDialog::TEncoding> encodings;
    for (const TExportEncoding& encoding : ExportEncodings(*results))
        encodings.emplace_back(encoding.Description, encoding.CodePage);
    TSaveTextFileDialog& dialog = *window_.dlgExport;
    dialog.SetEncodings(encodings);
    dialog.SetFilterIndex(tag);
    // Sets the suffix for the type the dialog opens with; TypeChange renews it when another is
    // picked.
    dlgExportTypeChange(tag);
    if (!dialog.Execute()) return;
    const QString fileName = dialog.selectedFiles().constFirst();
    // The type left selected in the dialog decides, not the button: a click on the DBF button
    // followed by a change to XML runs ExportXML.
    switch (dialog.FilterIndex()) {
        case efDbf: ExportDBF(fileName, dialog.EncodingCodePage()); break;
        case efXml: ExportXML(fileName, dialog.EncodingCodePage()); break;
        default: ExportText(fileName, dialog.EncodingCodePage()); break;
    }
}

void TExportCommands::dlgExportTypeChange(int filterIndex) {
    const char* extension = filterIndex == efDbf ? "dbf" : filterIndex == efXml ? "xml" : "txt";
    window_.dlgExport->setDefaultSuffix(QLatin1StringView(extension));
}

void TExportCommands::ExportText(const QString& FileName, int CodePage) { Export(efText, FileName, CodePage); }

void TExportCommands::ExportXML(const QString& FileName, int CodePage) { Export(efXml, FileName, CodePage); }

void TExportCommands::ExportDBF(const QString& FileName, int CodePage) { Export(efDbf, FileName, CodePage); }

void TExportCommands::Export(TExportFormat format, const QString& fileName, int codePage) {
    ISearchResults* chosen = ResultsToExport();
    if (!chosen) return;
    // The tab may close while the export lets events through; its hits stay until the end.
    const IPtr<ISearchResults> results(chosen);
    // Restored on every way out, exceptions included; otherwise one failed export would leave the
    // buttons without effect.
    const QScopedValueRollback<bool> busy(running_, true);
    try {
        // Lives inside the try block, so an error clears the progress pane before HandleException
        // runs.
        TExportProgress progress(window_);
        ExportResults(*results, format, fileName, codePage,
                      [&progress](const QString&, int percent) { progress.Step(percent); });
    } catch (const TdxError& error) {
        TApplicationEvents::HandleException(error.Message());
    }
}
