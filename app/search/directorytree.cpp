#include "app/search/directorytree.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QToolButton>
#include <QTreeView>

#include "app/frame/mainform.h"
#include "app/search/queryfields.h"
#include "app/search/regionsdatasource.h"
#include "app/widgets/ribbon.h"
#include "app/widgets/statusbar.h"
#include "engine/datafile/datafile.h"
#include "engine/regions/regioncache.h"
#include "engine/language/resstrings.h"
#include "engine/records/widestringlist.h"

namespace {

// The lookup lists, in the order they are refreshed, with the percentage announced before each.
struct LookupStep {
    const char* edit;
    TRecordPart part;
    int percent;
};
constexpr LookupStep kLookupSteps[] = {
    {"bbeditLastName", rpLastName, 0},    {"bbeditFirstName", rpFirstName, 20},
    {"bbeditMiddleName", rpMiddleName, 40}, {"bbeditStreet", rpStreet, 60},
    {"bbeditTown", rpTown, 80},
};

}  // namespace

TDirectoryTree::TDirectoryTree(TfrmMain& window)
    : QObject(&window),
      DataSource(new TRegionsDataSource(this)),
      bbRegions(qobject_cast<QToolButton*>(QueryItem(window, "bbRegions")->Editor())),
      window_(window),
      tree_(window.tlRegions),
      treeViewport_(window.tlRegions->viewport()) {
    QTreeView* tree = tree_;
    tree->setModel(DataSource);
    tree->setColumnHidden(TRegionsDataSource::colCenter, true);
    // The branches are drawn in the shown column.
    tree->setTreePosition(TRegionsDataSource::colRegion);
    tree->setHeaderHidden(true);
    tree->setFrameShape(QFrame::NoFrame);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setUniformRowHeights(true);
    tree->setTextElideMode(Qt::ElideRight);
    tree->installEventFilter(this);
    treeViewport_->installEventFilter(this);
    // The top row never collapses.
    connect(tree, &QTreeView::collapsed, this, [this, tree](const QModelIndex& index) {
        if (TRegionsDataSource::RecordIndex(index) == DataSource->TopRecord())
            tree->expand(index);
    });
    connect(bbRegions, &QToolButton::clicked, this, &TDirectoryTree::PopupTree);
    QueryItem(window, "bbRegions")->setEnabled(true);
    for (const TQueryField& field : kQueryFields)
        QueryItem(window, field.name)->setEnabled(true);
    window.bbFind->setEnabled(false);
    Reset();
}

void TDirectoryTree::Reset() {
    DataSource->Refresh();
    FocusRecord(DataSource->TopRecord());
}

int TDirectoryTree::FocusedRecord() const {
    return TRegionsDataSource::RecordIndex(window_.tlRegions->currentIndex());
}

void TDirectoryTree::FocusRecord(int record) {
    const QModelIndex index = DataSource->IndexOfRecord(record);
    window_.tlRegions->setCurrentIndex(index);
    window_.tlRegions->scrollTo(index);
}

void TDirectoryTree::PopupTree() {
    QTreeView* tree = window_.tlRegions;
    tree->move(bbRegions->mapToGlobal(QPoint(0, bbRegions->height())));
    tree->resize(qMax(bbRegions->width(), 260), 320);
    tree->show();
    tree->setFocus();
}

bool TDirectoryTree::eventFilter(QObject* watched, QEvent* event) {
    QTreeView* tree = tree_;
    if (event->type() == QEvent::KeyPress && watched == tree) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            ChooseFocusedRow();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            tree->hide();
            return true;
        }
        const QString typed = key->text();
        if (!typed.isEmpty() && typed[0].isPrint() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            SearchIncrementally(typed);
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonPress && watched == treeViewport_) {
        const QPoint position = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QModelIndex index = tree->indexAt(position);
        // A press on the branch sign expands or collapses; one on the text chooses.
        if (index.isValid() && position.x() >= tree->visualRect(index).left()) {
            tree->setCurrentIndex(index);
            ChooseFocusedRow();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TDirectoryTree::SearchIncrementally(const QString& typed) {
    if (!sinceTyped_.isValid() || sinceTyped_.elapsed() > QApplication::keyboardInputInterval())
        typedSoFar_.clear();
    sinceTyped_.start();
    typedSoFar_ += typed;
    // Rows in tree order, depth first, the first whose name begins with what was typed.
    std::vector<QModelIndex> pending{DataSource->index(0, TRegionsDataSource::colRegion)};
    while (!pending.empty()) {
        const QModelIndex index = pending.back();
        pending.pop_back();
        if (index.data().toString().startsWith(typedSoFar_, Qt::CaseInsensitive)) {
            FocusRecord(TRegionsDataSource::RecordIndex(index));
            return;
        }
        const QModelIndex parent = index.siblingAtColumn(0);
        for (int row = DataSource->rowCount(parent) - 1; row >= 0; --row)
            pending.push_back(DataSource->index(row, TRegionsDataSource::colRegion, parent));
    }
}

void TDirectoryTree::ChooseFocusedRow() {
    const int record = FocusedRecord();
    if (record < 0 || loading_)
        return;
    bbRegions->setText(DataSource->IndexOfRecord(record).data().toString());
    window_.tlRegions->hide();
    if (record < RegionCount())
        SelectRegion(record);
    else
        window_.FCurrentRegion = -1;
}

void TDirectoryTree::SelectRegion(int Index) {
    if (Index == window_.FCurrentRegion || loading_)
        return;
    loading_ = true;
    const bool findWasEnabled = window_.bbFind->isEnabled();
    window_.bbFind->setEnabled(false);
    window_.bbProgress->setValue(0);
    window_.barProgress->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    window_.barStatus->SetPanelText(TfrmMain::kPanelStep, ResStr(64424));
    window_.barStatus->repaint();
    const auto restore = [this] {
        loading_ = false;
        window_.barProgress->hide();
        QApplication::restoreOverrideCursor();
        window_.barStatus->SetPanelText(TfrmMain::kPanelStep, QString());
    };
    window_.FCurrentRegion = Index;
    const IPtr<IRegion> region = GetRegion(Index);
    try {
        region->LoadAll();
        for (const LookupStep& step : kLookupSteps) {
            window_.ShowProgress(ResStr(64426), step.percent);
            QStringList items;
            FillLookupList(items, step.part);
            SetLookupItems(QueryEdit(window_, step.edit), items);
        }
        window_.ShowProgress(ResStr(64426), 100);
    } catch (...) {
        // A directory that failed to load is not current, so choosing it again tries again.
        window_.FCurrentRegion = -1;
        window_.bbFind->setEnabled(findWasEnabled);
        restore();
        throw;
    }
    for (const TQueryField& field : kQueryFields)
        QueryItem(window_, field.name)->setEnabled(region->HasField(field.part));
    window_.bbFind->setEnabled(true);
    restore();
}

void TDirectoryTree::FillLookupList(QStringList& Items, TRecordPart Part) {
    QStringList list;
    const IPtr<IRegion> region = GetRegion(window_.FCurrentRegion);
    for (int i = 0; region && i < region->DataFileCount(); ++i) {
        TDataFile* file = InternalObject<TDataFile>(region->GetDataFile(i));
        const TWideStringList1* dictionary = file ? file->Dictionary(Part) : nullptr;
        if (dictionary == nullptr || dictionary->Count() + list.size() > kMaxLookupItems)
            continue;
        for (int entry = 0; entry < dictionary->Count(); ++entry)
            list.append(dictionary->Strings(entry));
    }
    Items = list;
}

void TDirectoryTree::SelectLastDirectory() {
    for (int i = 0; i < RegionCount(); ++i) {
        const IPtr<IRegion> region = GetRegion(i);
        for (int j = 0; j < region->DataFileCount(); ++j) {
            const IPtr<IDataFile> file = region->GetDataFile(j);
            const IPtr<IRegion> owner = file->GetOwnerRegion();
            if (!owner || owner->Id() != region->Id())
                continue;
            const QString name = QFileInfo(file->FileName()).fileName();
            if (name.compare(window_.FLastCity, Qt::CaseInsensitive) == 0) {
                bbRegions->setText(region->GetDisplayName());
                FocusRecord(i);
                SelectRegion(i);
                break;
            }
        }
    }
    if (FocusedRecord() == DataSource->TopRecord()) {
        for (int i = 0; i < RegionCount(); ++i) {
            if (GetRegion(i)->ParentId() == -1) {
                FocusRecord(i);
                break;
            }
        }
        FocusRecord(DataSource->TopRecord());
    }
    window_.barProgress->hide();
}
