/*
 * Drives a wizard whose pages decide which buttons show and work, and which steps over disabled
 * pages. A page keeps its state and emits StateChanged; TWizard, connected by AttachPages, then
 * lays out the buttons again or leaves a page just disabled. Qt's currentIdChanged leads to
 * ActivePageChanged, which runs the exit and enter callbacks. Each page must be a TWizardPage,
 * because most casts here are unchecked.
 */
#include "app/widgets/wizard.h"

#include <QAbstractButton>

namespace {

bool Has(TWizardButtons buttons, TWizardButtonKind kind) { return (buttons & WizardButtonBit(kind)) != 0; }

struct ButtonOfKind {
    TWizardButtonKind kind;
    QWizard::WizardButton button;
};
constexpr ButtonOfKind kButtons[] = {{bkBack, QWizard::BackButton},
                                     {bkNext, QWizard::NextButton},
                                     {bkFinish, QWizard::FinishButton},
                                     {bkCancel, QWizard::CancelButton}};

}  // namespace

TWizardPage::TWizardPage(QWidget* parent) : QWizardPage(parent) {}

void TWizardPage::SetPageEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    emit StateChanged();
}

void TWizardPage::SetVisibleButtons(TWizardButtons buttons) {
    visible_ = buttons;
    emit StateChanged();
}

// From the default set 0x0B (Back, Next, Cancel), showing Finish gives 0x0F and hiding Back gives
// 0x0A.
void TWizardPage::SetButtonVisible(TWizardButtonKind kind, bool visible) {
    SetVisibleButtons(visible ? visible_ | WizardButtonBit(kind) : visible_ & ~WizardButtonBit(kind));
}

void TWizardPage::SetButtonEnabled(TWizardButtonKind kind, bool enabled) {
    enabled_buttons_ = enabled ? enabled_buttons_ | WizardButtonBit(kind) : enabled_buttons_ & ~WizardButtonBit(kind);
    emit StateChanged();
}

TWizard::TWizard(QWidget* parent) : QWizard(parent) {
    // Which buttons show is the page's choice alone.
    setOptions(QWizard::HaveNextButtonOnLastPage | QWizard::HaveFinishButtonOnEarlyPages |
               QWizard::IndependentPages);
    setWizardStyle(QWizard::ModernStyle);
    // Back passes over disabled pages, which QWizard's own history would not.
    QAbstractButton* back = button(QWizard::BackButton);
    // QWizard connects this button to its own back(); left in place, one click would run both that
    // and GoBack.
    disconnect(back, &QAbstractButton::clicked, this, nullptr);
    connect(back, &QAbstractButton::clicked, this, &TWizard::GoBack);
    connect(this, &QWizard::currentIdChanged, this, &TWizard::ActivePageChanged);
}

void TWizard::AttachPages() {
    for (int id : pageIds()) {
        auto* wizardPage = static_cast<TWizardPage*>(page(id));
        connect(wizardPage, &TWizardPage::StateChanged, this, [this, wizardPage] { PageStateChanged(wizardPage); });
    }
}

void TWizard::Start() { restart(); }

TWizardPage* TWizard::ActivePage() const { return qobject_cast<TWizardPage*>(currentPage()); }

// Counts on ids running from 0 without gaps, as addPage hands them out. From page 0 with page 1
// disabled the answer is 2; -1 tells QWizard that no page follows.
int TWizard::nextId() const {
    for (int id = currentId() + 1; id < static_cast<int>(pageIds().size()); ++id)
        if (static_cast<TWizardPage*>(page(id))->PageEnabled()) return id;
    return -1;
}

int TWizard::PreviousEnabledPage() const {
    const QList<int> visited = visitedIds();
    // The last visited id is the current page, hence size - 2. A history of 0, 1, 3 with page 1
    // disabled gives 0.
    for (qsizetype i = visited.size() - 2; i >= 0; --i)
        if (static_cast<TWizardPage*>(page(visited[i]))->PageEnabled()) return visited[i];
    return -1;
}

// Each back() drops one history entry, and on the first visited page it does nothing, so the size
// check keeps the loop from running forever.
void TWizard::GoBack() {
    const int target = PreviousEnabledPage();
    if (target < 0) return;
    while (currentId() != target && visitedIds().size() > 1) back();
}

void TWizard::PageStateChanged(TWizardPage* page) {
    if (page != ActivePage()) return;
    if (!page->PageEnabled()) {
        if (nextId() >= 0)
            next();
        else
            GoBack();
        return;
    }
    ApplyButtons();
}

void TWizard::ActivePageChanged(int) {
    // The signal brings only the new id, so shownPage_ remembers the page being left. A page
    // disabled while shown gets no exit call.
    TWizardPage* left = shownPage_;
    shownPage_ = ActivePage();
    if (left != nullptr && left->PageEnabled() && left->OnExitPage) left->OnExitPage();
    if (shownPage_ == nullptr) return;
    ApplyButtons();
    if (shownPage_->PageEnabled() && shownPage_->OnEnterPage) shownPage_->OnEnterPage();
}

void TWizard::ApplyButtons() {
    const TWizardPage* page = ActivePage();
    if (page == nullptr) return;
    QList<QWizard::WizardButton> layout{QWizard::Stretch};
    for (const ButtonOfKind& b : kButtons)
        if (Has(page->VisibleButtons(), b.kind)) layout << b.button;
    setButtonLayout(layout);
    for (const ButtonOfKind& b : kButtons) button(b.button)->setVisible(Has(page->VisibleButtons(), b.kind));
    const TWizardButtons enabled = page->EnabledButtons();
    // Back and Next need both the page's consent and an enabled page to go to.
    button(QWizard::BackButton)->setEnabled(Has(enabled, bkBack) && PreviousEnabledPage() >= 0);
    button(QWizard::NextButton)->setEnabled(Has(enabled, bkNext) && nextId() >= 0);
    button(QWizard::FinishButton)->setEnabled(Has(enabled, bkFinish));
    button(QWizard::CancelButton)->setEnabled(Has(enabled, bkCancel));
}
