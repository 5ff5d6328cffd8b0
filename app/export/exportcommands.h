#pragma once
// TExportCommands: the main window's export of a results tab: the export buttons and menu
// entries, the save dialog with the encodings the tab's result set offers, and the run of one
// writer with its progress in the status bar.

#include <QObject>
#include <QString>

#include "app/export/writers/resultsexport.h"

class ISearchResults;
class TfrmMain;

class TExportCommands : public QObject {
    Q_OBJECT
public:
    explicit TExportCommands(TfrmMain& window);

    // Enables or disables the export buttons and menu entries (a results tab opened, the last
    // one closed).
    void EnableExport(bool enabled);

    // The writers: each chooses the result set again and does nothing without one.
    void ExportText(const QString& FileName, int CodePage);
    void ExportXML(const QString& FileName, int CodePage);
    void ExportDBF(const QString& FileName, int CodePage);

private:
    // The click of any export button; `tag` is its file type.
    void bbExportTextClick(int tag);
    void dlgExportTypeChange(int filterIndex);
    // The result set of the tab the tab menu is open for, else of the active tab; nullptr
    // without one.
    ISearchResults* ResultsToExport() const;
    void Export(TExportFormat format, const QString& fileName, int codePage);

    TfrmMain& window_;
    // Set while an export runs: its progress lets the window's events through, but no second
    // export starts inside it.
    bool running_ = false;
};
