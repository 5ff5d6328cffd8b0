#pragma once
// A main window over a program folder built for the corrections tests: Belarus with Minsk
// (37517.dat, seven-digit numbers with names and addresses, and 37517.8.dat, eight), Brest (375162.dat, six-digit numbers
// only) and Borovlyany (375159.dat, five digits), which lies in Minsk and is also included into
// Suburbs, another region of Minsk, so that Minsk lists its file twice.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "app/frame/mainform.h"
#include "engine/writer/phonecreator.h"
#include "tests/support/maindatafixture.h"

class QAction;
class QMenu;
class QTreeWidgetItem;
class TfrmCorrector;
class TfrmWizard;

inline constexpr char kCorrectionsPlan[] = R"(
region 0 bits=3 codes=375
name 0 1033 "Belarus"
region 1 parent=0 codes=37517
name 0 1033 "Minsk"
region 2 parent=0 codes=375162
name 0 1033 "Brest"
region 3 parent=1 included=4 codes=375159
name 0 1033 "Borovlyany"
region 4 parent=1 codes=
name 0 1033 "Suburbs"
interval 375 3750 3750 0 3
interval 375159 375159 375159 3 3
interval 375162 375162 375162 2 3
interval 37517 37517 37517 1 3
)";

class CorrectionsWindow {
public:
    CorrectionsWindow();
    ~CorrectionsWindow();

    TfrmMain& Window() { return *window_; }
    QString ProgramFile(const QString& relative) const;

    // Runs the full wizard: `drive` acts on it once it shows (it must close it).
    void RunWizard(const std::function<void(TfrmWizard&)>& drive);
    // On page 1: focuses the node of that text (a region name or a file name).
    static void FocusNode(TfrmWizard& wizard, const QString& text);
    static void ClickNext(TfrmWizard& wizard);
    static void ClickFinish(TfrmWizard& wizard);
    // Full wizard: deletes the records of `file` (a file node) that the phone condition finds.
    void DeleteByWizard(const QString& node, const QString& phoneCondition);
    // Full wizard: updates the phones of the records of file `node` found by the phone condition
    // with `mask`, answering Yes when the mask is longer than the numbers.
    void UpdatePhonesByWizard(const QString& node, const QString& phoneCondition, const QString& mask);

    // Clicks the quick access bar's button of `command`.
    void ClickQuickAccess(QAction* command);
    // Clicks `entry` in the menu `menu`, opened for it.
    static void ClickMenuEntry(QMenu* menu, QAction* entry);
    // The save list's entry of the corrector of that file; nullptr when there is none.
    QAction* SaveListEntry(const QString& fileName) const;
    // The corrections list of tab `index`.
    TfrmCorrector* CorrectorList(int index) const;
    QString BalloonTitle() const;
    QString BalloonText() const;
    // Presses the balloon's button of that result once it shows; its text goes to `text`.
    static void AnswerBalloon(int result, QString* text = nullptr);
    // Chooses the region of that name in the directory tree, types `text` into the query edit
    // `edit` and clicks Find.
    void Search(const QString& region, const char* edit, const QString& text);

    // The entries of a file in SaveData, read back with the engine.
    std::vector<TPhoneItem> SavedItems(const QString& fileName) const;
    bool Saved(const QString& fileName) const;

private:
    ScopedMainData data_{kCorrectionsPlan};
    std::unique_ptr<TfrmMain> window_;
};
