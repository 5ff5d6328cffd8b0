#include "app/search/querysearch.h"

#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/search/directorytree.h"
#include "app/corrections/correctortabs.h"
#include "app/export/exportcommands.h"
#include "app/frame/mainform.h"
#include "app/search/queryfields.h"
#include "app/results/resultsform.h"
#include "app/results/resultstabs.h"
#include "app/widgets/command.h"
#include "app/widgets/gridview.h"
#include "app/widgets/ribbon.h"
#include "app/widgets/statusbar.h"
#include "engine/maindata/qvdata.h"
#include "engine/regions/region.h"
#include "engine/regions/regioncache.h"
#include "engine/language/resformat.h"
#include "engine/language/resstrings.h"
#include "engine/search/searchresults.h"
#include "engine/language/uilanguage.h"

namespace {

// "+CC (AC) local", each code only when there is one.
QString InternationalNumberText(const QByteArray& countryCode, const QByteArray& areaCode,
                                const QByteArray& localNumber) {
    QString text = QString::fromLatin1(localNumber);
    if (!areaCode.isEmpty())
        text = QStringLiteral("(") + QString::fromLatin1(areaCode) + QStringLiteral(") ") + text;
    if (!countryCode.isEmpty())
        text = QStringLiteral("+") + QString::fromLatin1(countryCode) + QStringLiteral(" ") + text;
    return text;
}

TSearchResults* ResultSet(const IPtr<ISearchResults>& results) {
    return InternalObject<TSearchResults>(results);
}

}  // namespace

TQuerySearch::TQuerySearch(TfrmMain& window, TDirectoryTree& tree)
    : QObject(&window), window_(window), tree_(tree) {
    for (const TQueryField& field : kQueryFields) {
        edits_.push_back(QueryEdit(window, field.name));
        edits_.back()->installEventFilter(this);
    }
    lookupLists_.resize(edits_.size());
    connect(QueryEdit(window, "bbeditPhone"), &QLineEdit::editingFinished, this,
            &TQuerySearch::bbeditPhonePropertiesValidate);
    BindCommand(window.bbFind, this, &TQuerySearch::actSearchExecute);
    BindCommand(window.bbClear, this, &TQuerySearch::actClearQueryExecute);
    window.bbClear->setEnabled(true);
    connect(window.pmApp->ExtraPane(), &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) {
                window_.pmApp->hide();
                pmAppExtraPaneItemClick(window_.pmApp->ExtraPane()->row(item));
            });
}

bool TQuerySearch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    std::size_t index = 0;
    while (index < edits_.size() && edits_[index] != watched && lookupLists_[index] != watched)
        ++index;
    if (index == edits_.size())
        return false;
    QLineEdit* edit = edits_[index];
    const TQueryField& field = kQueryFields[index];
    const bool inLookupList = watched != edit;
    if (!inLookupList)
        WatchLookupList(index);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (inLookupList)
            TakeHighlightedLookupItem(edit);
        actSearchExecute();
        return true;
    }
    const QString typed = key->text();
    return !typed.isEmpty() && !KeyAllowed(field.filter, typed[0]);
}

void TQuerySearch::WatchLookupList(std::size_t index) {
    // While the lookup list shows, it receives the keys and hands them to the edit past the
    // edit's filters; watching it keeps the key filter and Enter working. Installing again only
    // keeps this filter ahead of the list's own.
    if (QCompleter* completer = edits_[index]->completer()) {
        lookupLists_[index] = completer->popup();
        lookupLists_[index]->installEventFilter(this);
    }
}

void TQuerySearch::TakeHighlightedLookupItem(QLineEdit* edit) {
    QCompleter* completer = edit->completer();
    const QModelIndex highlighted = completer->popup()->currentIndex();
    if (highlighted.isValid())
        edit->setText(highlighted.data(completer->completionRole()).toString());
    completer->popup()->hide();
}

TQueryTexts TQuerySearch::EditTexts() const {
    TQueryTexts texts;
    for (const TQueryField& field : kQueryFields)
        texts[field.part] = QueryEdit(window_, field.name)->text();
    return texts;
}

bool TQuerySearch::Busy() const { return searching_ || tree_.Loading(); }

void TQuerySearch::bbeditPhonePropertiesValidate() {
    QLineEdit* phone = QueryEdit(window_, "bbeditPhone");
    phone->setText(ValidatedPhoneText(phone->text()));
}

void TQuerySearch::actSearchExecute() {
    if (Busy())
        return;
    // The edit checks its text when it loses the focus; Find takes no focus, and Enter in
    // another edit may come without the phone edit ever losing it, so every search checks it.
    bbeditPhonePropertiesValidate();
    const TQueryTexts texts = EditTexts();
    const TQuery query = BuildQuery(texts);
    const QString& phone = texts[rpPhone];
    const int regionIndex = phone.startsWith(u'+') ? RegionCount() : tree_.FocusedRecord();
    RunSearch(query, regionIndex);
    if (regionIndex != -1)
        AddQueryToHistory(query, regionIndex);
}

void TQuerySearch::RunSearch(const TQuery& Query, int RegionIndex) {
    // Files searched for the first time report their loading in the step panel, which lets the
    // window take input; the panel is cleared when the search ends, and no search starts inside.
    searching_ = true;
    const auto ended = qScopeGuard([this] {
        searching_ = false;
        window_.barStatus->SetPanelText(TfrmMain::kPanelStep, QString());
    });
    SearchAndShow(Query, RegionIndex);
}

void TQuerySearch::SearchAndShow(const TQuery& Query, int RegionIndex) {
    if (GetPartValue(Query.Conditions, rpPhone).toString().startsWith(u'+')) {
        SearchInternationalNumber(Query);
        return;
    }
    if (RegionIndex < 0)
        return;
    if (RegionIndex == RegionCount()) {
        if (IsRecordEmpty(Query.Conditions)) {
            window_.MessageDlgBalloon(ResStr(64610), ResStr(64409), mtError, 0);
            return;
        }
        if (window_.MessageDlgBalloon(ResStr(64608), ResStr(64410), mtWarning, mbYesNo) == mrNo)
            return;
        const IPtr<ISearchResults> results = SearchAll(Query);
        results->SetTitle(ResStr(64368));
        ShowSearchResult(ResultSet(results), Query);
        return;
    }
    const IPtr<IRegion> region = GetRegion(RegionIndex);
    if (!region)
        return;
    const IPtr<ISearchResults> results = region->Search(Query, false);
    results->SetTitle(region->GetDisplayName());
    ShowSearchResult(ResultSet(results), Query);
}

void TQuerySearch::SearchInternationalNumber(TQuery query) {
    const QString number = GetPartValue(query.Conditions, rpPhone).toString().mid(1);
    TQVRegion place;
    QByteArray countryCode, areaCode, localNumber;
    MainData->SplitPhone(number.toLatin1(), place, countryCode, areaCode, localNumber);
    if (place.Id == -1) {
        window_.MessageDlgBalloon(ResStr(64609), ResStr(64404), mtInformation, 0);
        return;
    }
    for (int i = 0; i < RegionCount(); ++i) {
        const IPtr<IRegion> region = GetRegion(i);
        if (region->Id() != place.Id)
            continue;
        // The first region of the place decides: one without files of its own has no directory.
        if (!InternalObject<TRegion>(region)->HasOwnDataFiles())
            break;
        SetPartText(query.Conditions, rpPhone, QString::fromLatin1(localNumber));
        const IPtr<ISearchResults> results = region->Search(query, true);
        results->SetTitle(region->GetDisplayName());
        ShowSearchResult(ResultSet(results), query);
        return;
    }
    try {
        const QString path =
            GetRegionPath(place, static_cast<std::uint16_t>(GetCurrentLanguage()));
        window_.MessageDlgBalloon(
            ResStr(64407),
            ResFormat(64408, {InternationalNumberText(countryCode, areaCode, localNumber), path}),
            mtInformation, mbOKOnly);
    } catch (...) {
        // The message about a place without a directory is a courtesy; failing to show it
        // changes nothing.
    }
}

void TQuerySearch::ShowSearchResult(TSearchResults* results, const TQuery& query) {
    const IPtr<ISearchResults> keep(results);
    results->Query = query;
    if (results->Count() == 0) {
        window_.MessageDlgBalloon(ResStr(64609), ResStr(64406), mtInformation, 0);
        return;
    }
    window_.barStatus->SetPanelText(TfrmMain::kPanelCount, ResFormat(64405, {results->Count()}));
    ShowResults(results);
}

TfrmResults* TQuerySearch::ShowResults(TSearchResults* Results) {
    auto* page = new QWidget;
    auto* form = new TfrmResults(page);
    form->setFont(window_.FResultsFont);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);
    const QString title = Results->GetTitle();
    window_.pcResults->setCurrentIndex(window_.pcResults->addTab(page, title));
    window_.setWindowTitle(title + QStringLiteral(" - Tarvelingdex"));

    window_.ResultsTabs->AttachTab(form);
    form->ColumnsMenu = window_.pmColumns;
    form->ResultsMenu = window_.pmResults;
    connect(form, &TfrmResults::StatusTextChanged, this, [this](const QString& text) {
        window_.barStatus->SetPanelText(TfrmMain::kPanelCount, text);
    });
    connect(form, &TfrmResults::SingleRowSelected, window_.bbEditRecord, [this](bool single) {
        SetCommandEnabled(window_.bbEditRecord, single && !window_.CorrectorTabs->Saving());
    });
    form->SetResults(Results);
    form->show();
    form->gridResults->FocusRecord(0);
    window_.ExportCommands->EnableExport(true);
    return form;
}

void TQuerySearch::AddQueryToHistory(const TQuery& Query, int RegionIndex) {
    FQueries.Add({Query, RegionIndex});
    RebuildPane();
}

void TQuerySearch::RebuildPane() {
    QListWidget* pane = window_.pmApp->ExtraPane();
    pane->clear();
    for (const TQueryItem& item : FQueries.Items())
        pane->addItem(QueryCaption(item));
}

void TQuerySearch::pmAppExtraPaneItemClick(int Index) {
    if (Busy() || Index < 0 || Index >= static_cast<int>(FQueries.Items().size()))
        return;
    const TQueryItem item = FQueries.Items()[Index];
    FillEdits(item.Query);
    RunSearch(item.Query, item.RegionIndex);
    FQueries.MoveToTop(Index);
    QListWidget* pane = window_.pmApp->ExtraPane();
    pane->insertItem(0, pane->takeItem(Index));
}

void TQuerySearch::FillEdits(const TQuery& query) {
    for (const TQueryField& field : kQueryFields)
        QueryEdit(window_, field.name)
            ->setText(GetPartValue(query.Conditions, field.part).toString());
}

void TQuerySearch::actClearQueryExecute() {
    for (const TQueryField& field : kQueryFields)
        QueryEdit(window_, field.name)->clear();
}
