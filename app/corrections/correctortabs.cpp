/*
 * Keeps the corrections tabs, the save menu and the enabled state of the commands in step with the
 * global Correctors list. ShowCorrector wires a corrector's callbacks and gives it a tab; tab
 * pages and menu entries both store the corrector's address as a number. Saving runs Apply and
 * then frees the corrector, whose OnDestroy callback leads to CorrectorDestroy, which empties the
 * tab, posts it for deletion and rebuilds the menu. FSaving is set while Apply runs and switches
 * off the commands that could interfere.
 */
#include "app/corrections/correctortabs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/corrections/correctorform.h"
#include "app/corrections/newdigitsform.h"
#include "app/frame/appevents.h"
#include "app/frame/mainform.h"
#include "app/widgets/command.h"
#include "app/widgets/ribbon.h"
#include "app/widgets/statusbar.h"
#include "engine/core/errors.h"
#include "engine/corrections/corrector.h"
#include "engine/language/resformat.h"
#include "engine/language/resstrings.h"

QPointer<TfrmNewDigits> frmNewDigits;

namespace {

constexpr int kInformationTitle = 64609;  // "Information"
constexpr int kFileSaved = 64427;         // "File %s successfully saved in SaveData folder."
constexpr int kAllFilesSaved = 64428;     // "All files successfully saved in SaveData folder."

// The tab's page holds its corrector in this property, as its tag.
constexpr char kTag[] = "Tag";

QString FileNameOf(const TCorrector& corrector) { return QFileInfo(corrector.DataFile->FileName()).fileName(); }

// A page whose tag was cleared gives null, as an invalid QVariant reads as 0.
TCorrector* TagOf(const QWidget* page) {
    return page == nullptr ? nullptr : reinterpret_cast<TCorrector*>(page->property(kTag).value<quintptr>());
}

// Compares addresses only, so it can be asked about a pointer whose corrector may already be
// freed.
bool IsListed(const TCorrector* corrector) { return std::ranges::find(Correctors, corrector) != Correctors.end(); }

bool HasFocusWithin(const QWidget* area) {
    const QWidget* focus = QApplication::focusWidget();
    // isAncestorOf is false for the widget itself, hence the separate comparison.
    return focus != nullptr && (focus == area || area->isAncestorOf(focus));
}

}  // namespace

TCorrectorTabs::TCorrectorTabs(TfrmMain& window) : QObject(&window), window_(window) {
    // Nothing closes a corrections tab but saving its corrector or deleting its corrections.
    window.pcCorrections->setTabsClosable(false);
    connect(window.pcCorrections, &QTabWidget::currentChanged, this, &TCorrectorTabs::pcCorrectionsChange);
    BindCommand(window.bbSaveAll, this, [this] { RunSave([this] { actSaveAllExecute(); }); });
    BindCommand(window.bbDeleteCorrection, this, &TCorrectorTabs::bbDeleteCorrectionClick);
    BindCommand(window.bbKeyDel, this, &TCorrectorTabs::bbKeyDelClick);
    // The save list's entries take the place of its anchor in the Save menu.
    window.bbCorrectors->setVisible(false);
    UpdateCommands();
}

// The callbacks capture this object, so correctors that outlive it must not keep them.
TCorrectorTabs::~TCorrectorTabs() {
    for (TCorrector* corrector : Correctors) {
        corrector->OnNewDigits = nullptr;
        corrector->OnDestroy = nullptr;
        corrector->OnProgress = nullptr;
    }
}

void TCorrectorTabs::ShowCorrector(TCorrector& Corrector) {
    Corrector.OnNewDigits = [this](int digits, TCorrector& corrector, QString& fileName) {
        CorrectorNewDigits(digits, corrector, fileName);
    };
    Corrector.OnDestroy = [this](TCorrector& sender) { CorrectorDestroy(sender); };
    Corrector.OnProgress = [this](const QString& step, int percent) { window_.ShowProgress(step, percent); };
    UpdateCorrectorList();
    QTabWidget* tabs = window_.pcCorrections;
    // A corrector that already has a tab gets it back, so showing it twice adds no second one. The
    // list is read again below, since its corrections may have changed in the meantime.
    int tab = TabOf(Corrector);
    if (tab < 0) {
        auto* page = new QWidget;
        page->setProperty(kTag, QVariant::fromValue(reinterpret_cast<quintptr>(&Corrector)));
        auto* form = new TfrmCorrector(page);
        form->setFont(window_.FCorrectionsFont);
        form->CorrectionsMenu = window_.pmCorrections;
        form->SetCorrector(Corrector);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(form);
        connect(form, &TfrmCorrector::FocusedRecordChanged, this,
                &TCorrectorTabs::tvCorrectionsFocusedRecordChanged);
        tab = tabs->addTab(page, FileNameOf(Corrector));
        form->show();
    }
    tabs->setCurrentIndex(tab);
    CorrectorForm(tab)->DataChanged();
    window_.barRibbon->SetActiveTab(window_.tabEdit);
    UpdateCommands();
}

// Returns -1 when no page carries this corrector's address, which includes a page whose corrector
// has gone and whose tag is therefore empty.
int TCorrectorTabs::TabOf(const TCorrector& Corrector) const {
    for (int tab = 0; tab < window_.pcCorrections->count(); ++tab)
        if (TagOf(window_.pcCorrections->widget(tab)) == &Corrector) return tab;
    return -1;
}

TfrmCorrector* TCorrectorTabs::CorrectorForm(int tab) const {
    QWidget* page = window_.pcCorrections->widget(tab);
    return page == nullptr ? nullptr : page->findChild<TfrmCorrector*>(QString(), Qt::FindDirectChildrenOnly);
}

TfrmCorrector* TCorrectorTabs::ActiveCorrector() const {
    TfrmCorrector* form = CorrectorForm(window_.pcCorrections->currentIndex());
    // A tab waiting for its deletion still has a form, but one without a corrector; it counts as
    // no active list.
    return form != nullptr && form->Corrector() != nullptr ? form : nullptr;
}

void TCorrectorTabs::UpdateCorrectorList() {
    QMenu* menu = window_.bbSave->menu();
    // Deleting a QAction also takes it out of the menu, so the entries can simply be built anew.
    for (QAction* entry : correctorEntries_) delete entry;
    correctorEntries_.clear();
    for (TCorrector* corrector : Correctors) {
        auto* entry = new QAction(FileNameOf(*corrector), menu);
        entry->setData(QVariant::fromValue(reinterpret_cast<quintptr>(corrector)));
        BindCommand(entry, this, [this, entry] { RunSave([this, entry] { bbCorrectorsClick(entry); }); });
        menu->addAction(entry);
        correctorEntries_.push_back(entry);
    }
    UpdateCommands();
}

// Works everything out from the present state, so it can be called after any change. The Delete
// key command stays enabled without a corrections list, because it also serves the results.
void TCorrectorTabs::UpdateCommands() {
    const bool some = !Correctors.empty() && !FSaving;
    SetCommandEnabled(window_.bbSave, some);
    SetCommandEnabled(window_.bbSaveAll, some);
    for (QAction* entry : correctorEntries_) SetCommandEnabled(entry, !FSaving);
    const TfrmCorrector* form = ActiveCorrector();
    SetCommandEnabled(window_.bbDeleteCorrection, !FSaving && form != nullptr && form->FocusedRow() >= 0);
    SetCommandEnabled(window_.bbKeyDel, !FSaving);
}

void TCorrectorTabs::pcCorrectionsChange() { UpdateCommands(); }

void TCorrectorTabs::tvCorrectionsFocusedRecordChanged(int) { UpdateCommands(); }

void TCorrectorTabs::SetSaving(bool saving) {
    // The flag changes first, because both UpdateCommands and the listeners of OnSavingChanged
    // read it.
    FSaving = saving;
    UpdateCommands();
    if (OnSavingChanged) OnSavingChanged();
}

// On success the corrector no longer exists when this returns, so callers must take what they need
// from it beforehand.
void TCorrectorTabs::SaveCorrector(TCorrector& Corrector) {
    QDir().mkpath(SaveDataPath());
    window_.bbProgress->setValue(0);
    window_.barProgress->show();
    Corrector.OnProgress = [this](const QString& step, int percent) { window_.ShowProgress(step, percent); };
    SetSaving(true);
    // Shared by the normal and the failing path, so that an exception from Apply cannot leave the
    // progress bar showing or the commands disabled.
    const auto endSaving = [this] {
        window_.barProgress->hide();
        window_.barStatus->SetPanelText(TfrmMain::kPanelStep, QString());
        SetSaving(false);
    };
    try {
        Corrector.Apply();
    } catch (...) {
        endSaving();
        throw;
    }
    endSaving();
    // Reached only when Apply succeeded. FSaving is already off, so the command update set off by
    // the corrector's end enables whatever still applies.
    delete &Corrector;
}

// TdxError is caught first so that its own Message() is shown; for other standard exceptions
// what() is read as UTF-8. Code after a throwing call inside `save`, such as a success message,
// does not run.
void TCorrectorTabs::RunSave(const std::function<void()>& save) {
    try {
        save();
    } catch (const TdxError& e) {
        TApplicationEvents::HandleException(e.Message());
    } catch (const std::exception& e) {
        TApplicationEvents::HandleException(QString::fromUtf8(e.what()));
    }
}

void TCorrectorTabs::bbCorrectorsClick(QAction* entry) {
    auto* corrector = reinterpret_cast<TCorrector*>(entry->data().value<quintptr>());
    // The entry holds a bare address, so the corrector is looked up in Correctors before it is
    // used.
    if (!IsListed(corrector)) return;
    // Without corrections there is nothing to write: the corrector is just freed, with no file and
    // no message.
    if (corrector->Count() == 0) {
        delete corrector;
        return;
    }
    // Taken now, because SaveCorrector frees the corrector.
    const QString name = FileNameOf(*corrector);
    SaveCorrector(*corrector);
    window_.MessageDlgBalloon(ResStr(kInformationTitle), ResFormat(kFileSaved, {name}), mtInformation, 0);
}

void TCorrectorTabs::actSaveAllExecute() {
    // Saving frees the front corrector, which brings the next one to the front. The count taken at
    // the start limits the loop: with three listed, at most three saves run. A failing save throws
    // out of the loop, so the rest stay unsaved and the message is not shown.
    for (std::size_t n = Correctors.size(); n > 0 && !Correctors.empty(); --n) SaveCorrector(*Correctors.front());
    window_.MessageDlgBalloon(ResStr(kInformationTitle), ResStr(kAllFilesSaved), mtInformation, 0);
}

void TCorrectorTabs::CorrectorNewDigits(int Digits, TCorrector& Corrector, QString& FileName) {
    // An empty name tells the corrector that no file was chosen, as after a cancelled dialog.
    FileName.clear();
    TfrmNewDigits dialog(&window_);
    frmNewDigits = &dialog;
    dialog.Prepare(Corrector.DataFile, Digits);
    if (dialog.exec() == QDialog::Accepted) dialog.GetFileName(FileName);
    frmNewDigits = nullptr;
}

// Runs while the corrector is being freed, so its list drops the reference to it at once, although
// the page goes later. A corrector without a tab only needs the menu rebuilt.
void TCorrectorTabs::CorrectorDestroy(TCorrector& Sender) {
    const int tab = TabOf(Sender);
    if (tab >= 0) {
        // The tab goes once the command that freed the corrector has returned, as that command
        // may have come from its own list; until then it no longer names the corrector.
        QWidget* page = window_.pcCorrections->widget(tab);
        page->setProperty(kTag, QVariant());
        if (TfrmCorrector* form = CorrectorForm(tab)) form->CorrectorGone();
        window_.PostFreeObject(page);
    }
    UpdateCorrectorList();
}

void TCorrectorTabs::bbDeleteCorrectionClick() {
    TfrmCorrector* form = ActiveCorrector();
    // Tested again here because the Delete key gets to this method without the Delete command
    // being enabled.
    if (form == nullptr || form->FocusedRow() < 0 || FSaving) return;
    TCorrector& corrector = *form->Corrector();
    std::vector<int> rows = form->SelectedRows();
    // From the last position to the first, so the positions still to go stay valid.
    std::ranges::sort(rows, std::greater<>());
    // With rows 1, 3 and 4 selected the order is 4, 3, 1; deleting 1 first would have moved 3 to
    // position 2.
    for (int row : rows) corrector.Delete(row);
    form->DataChanged();
    // The last correction takes its corrector with it. The form itself is still valid afterwards,
    // as its page is only posted for deletion.
    if (corrector.Count() == 0) delete &corrector;
    UpdateCommands();
}

// The focus decides what is deleted: a correction, a record of the results, or nothing when it is
// elsewhere.
void TCorrectorTabs::bbKeyDelClick() {
    if (HasFocusWithin(window_.dockCorrections))
        bbDeleteCorrectionClick();
    else if (HasFocusWithin(window_.dockResults) && OnDeleteRecord)
        OnDeleteRecord();
}
