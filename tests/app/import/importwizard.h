#pragma once
// The import wizard over a program folder built for its tests: a main data file of Testland
// (code 7) with the region Alpha, whose code 717 holds its other code 7172 in the middle of its
// numbers, and Beta (code 728), and the main window that owns the wizard. The
// wizard is driven as a user drives it: clicks on its buttons and lists, typing into its edits.

#include <QString>
#include <memory>
#include <ostream>

#include "app/frame/mainform.h"
#include "app/import/importform.h"
#include "tests/support/maindatafixture.h"

class QAbstractButton;
class QComboBox;

// Shows texts in test failures as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

inline constexpr char kImportPlan[] = R"(
region 0 bits=3 codes=7
name 0 1033 "Testland"
region 1 parent=0 codes=717,7172
name 0 1033 "Alpha"
region 2 parent=0 codes=728
name 0 1033 "Beta"
interval 7 7000 7009 0 1
interval 717 7170 7171 1 1
interval 7172 7172 7172 1 1
interval 717 7173 7179 1 1
interval 728 7280 7289 2 1
)";

class ImportWizard {
public:
    ImportWizard();
    ~ImportWizard();

    TfrmImport& Wizard() { return *wizard_; }
    TfrmMain& Window() { return *window_; }
    const TempFolder& Folder() const { return data_.Program().Folder(); }
    // A file of the program folder with `text` as its bytes (UTF-8); answers its path.
    QString WriteFile(const QString& relative, const QByteArray& bytes) const;

    // Clicks a check box or radio button on its mark.
    static void Tick(QAbstractButton* button);
    void ClickNext();
    void ClickBack();
    // Chooses the text source `path` and types it.
    void ChooseTextFile(const QString& path);
    void ChooseDbfFile(const QString& path);
    void ChooseAccessFile(const QString& path);
    // Opens the list and clicks its item `text`.
    static void ChooseItem(QComboBox* list, const QString& text);
    // Chooses the target `caption` for the source field of row `row` on the field page.
    void AssignTarget(int row, const QString& caption);
    // Clicks Manual and types the file name.
    void TypeFileName(const QString& name);
    // The title and text of the balloon that shows; empty without one.
    QString BalloonText() const;

private:
    ScopedMainData data_{kImportPlan};
    std::unique_ptr<TfrmMain> window_;
    std::unique_ptr<TfrmImport> wizard_;
};
