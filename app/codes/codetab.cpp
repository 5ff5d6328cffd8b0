/*
 * Connects the ribbon's search controls to the result tabs. The button and the Enter key both lead
 * to bbFindCodeClick, which runs the search in a new TfrmCodes and adds a tab only when it
 * succeeds; closing a tab deletes its page with the form in it. The combo box carries region ids
 * as item data, so FillCountryList has to run before a country can be chosen.
 */
#include "app/codes/codetab.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

#include "app/codes/codesform.h"
#include "app/codes/search/codequery.h"
#include "app/codes/search/countrylist.h"
#include "app/frame/mainform.h"
#include "app/widgets/ribbon.h"
#include "engine/language/resstrings.h"
#include "engine/language/uilanguage.h"

namespace {

constexpr int kInformation = 64609;
constexpr int kNotFound = 64400;  // "Not found."

TRibbonEditItem* RibbonItem(const TfrmMain& window, const char* name) {
    return window.barRibbon->findChild<TRibbonEditItem*>(QLatin1String(name));
}

// The text without the characters up to and including the blank at both of its ends.
QString TrimmedOfBlanks(const QString& text) {
    qsizetype first = 0, end = text.size();
    // Besides blanks, this drops tabs and other control characters, whose codes lie below that of
    // the blank.
    while (first < end && text[first].unicode() <= u' ')
        ++first;
    while (end > first && text[end - 1].unicode() <= u' ')
        --end;
    return text.mid(first, end - first);
}

}  // namespace

TCodeTab::TCodeTab(TfrmMain& window)
    : QObject(&window),
      window_(window),
      countries_(qobject_cast<QComboBox*>(RibbonItem(window, "bbcboxCountries")->Editor())),
      code_(qobject_cast<QLineEdit*>(RibbonItem(window, "bbeditCode")->Editor())) {
    // Both ribbon items, with editors of the expected kinds, must be in place before construction,
    // since the initialisers above have already taken their editors.
    RibbonItem(window, "bbcboxCountries")->setEnabled(true);
    RibbonItem(window, "bbeditCode")->setEnabled(true);
    connect(code_, &QLineEdit::textChanged, this, &TCodeTab::bbeditCodeCurChange);
    connect(code_, &QLineEdit::returnPressed, this, &TCodeTab::bbFindCodeClick);
    connect(window.bbFindCode, &QAction::triggered, this, &TCodeTab::bbFindCodeClick);
    connect(window.pcCodes, &QTabWidget::tabCloseRequested, this, &TCodeTab::pcCodesCanClose);
}

void TCodeTab::FillCountryList() {
    const std::vector<TCountryEntry> entries =
        CountryList(static_cast<std::uint16_t>(GetCurrentLanguage()));
    countries_->clear();
    for (const TCountryEntry& entry : entries)
        countries_->addItem(entry.Text, entry.Id);
    countries_->setCurrentIndex(0);
}

void TCodeTab::bbeditCodeCurChange(const QString& text) {
    // The trimming serves only this test; the search receives the text as typed.
    window_.bbFindCode->setEnabled(!TrimmedOfBlanks(text).isEmpty());
}

int TCodeTab::ChosenCountryId() const {
    const int position =
        countries_->findText(countries_->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The text is looked up again because it may match no entry. findText then gives -1, which
    // joins position 0, the first entry, in meaning no country.
    return position <= 0 ? kAllCountries : countries_->itemData(position).toInt();
}

void TCodeTab::bbFindCodeClick() {
    auto form = std::make_unique<TfrmCodes>(&window_);
    form->setFont(window_.FResultsFont);
    const QString text = code_->text();
    if (!form->Search(text, ChosenCountryId())) {
        // The form goes before the message appears, so no empty form stays behind as a child of
        // the window.
        form.reset();
        window_.MessageDlgBalloon(ResStr(kInformation), ResStr(kNotFound), mtInformation, 0);
        return;
    }
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form.get());
    // addWidget has made the page the form's parent, so the unique_ptr must give it up here or the
    // form would be deleted twice.
    TfrmCodes* shown = form.release();
    // The caption shows the text as typed, an "&" included.
    QString caption = text;
    // A single "&" in a tab caption marks a shortcut letter; doubled it shows as itself, so "R&D"
    // is passed as "R&&D".
    caption.replace(u'&', QStringLiteral("&&"));
    window_.pcCodes->setCurrentIndex(window_.pcCodes->addTab(page, caption));
    shown->show();
}

void TCodeTab::pcCodesCanClose(int index) {
    // The tab's page holds its form, which takes its data source and items with it.
    delete window_.pcCodes->widget(index);
}
