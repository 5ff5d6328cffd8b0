#pragma once
// TWizard and TWizardPage: the wizard control of the correction and import wizards, on QWizard.
// Each page carries its own set of visible buttons and of enabled buttons, and can be disabled:
// the wizard passes over a disabled page going forward and back, and when the page it shows is
// disabled it moves on to the next enabled page (else back to the previous one). A page's enter
// and exit events come only while the page is enabled. Finish closes the dialog with the result
// Accepted (mrOk), Cancel with Rejected.

#include <QWizard>
#include <QWizardPage>
#include <cstdint>
#include <functional>

// The buttons of a wizard page; a set of them holds bit n for kind n.
enum TWizardButtonKind : std::uint8_t { bkBack = 0, bkNext = 1, bkFinish = 2, bkCancel = 3 };
using TWizardButtons = std::uint8_t;

constexpr TWizardButtons WizardButtonBit(TWizardButtonKind kind) { return TWizardButtons(1u << kind); }
inline constexpr TWizardButtons kAllWizardButtons = 0x0F;

class TWizardPage : public QWizardPage {
    Q_OBJECT
public:
    explicit TWizardPage(QWidget* parent = nullptr);

    bool PageEnabled() const { return enabled_; }
    // Disabling the page the wizard shows moves the wizard to another page.
    void SetPageEnabled(bool enabled);

    TWizardButtons VisibleButtons() const { return visible_; }
    void SetVisibleButtons(TWizardButtons buttons);
    void SetButtonVisible(TWizardButtonKind kind, bool visible);
    TWizardButtons EnabledButtons() const { return enabled_buttons_; }
    void SetButtonEnabled(TWizardButtonKind kind, bool enabled);

    // Called when the wizard comes to the page and when it leaves it, while the page is enabled.
    std::function<void()> OnEnterPage;
    std::function<void()> OnExitPage;

signals:
    void StateChanged();

private:
    bool enabled_ = true;
    TWizardButtons visible_ = WizardButtonBit(bkBack) | WizardButtonBit(bkNext) | WizardButtonBit(bkCancel);
    TWizardButtons enabled_buttons_ = kAllWizardButtons;
};

class TWizard : public QWizard {
    Q_OBJECT
public:
    explicit TWizard(QWidget* parent = nullptr);

    // Follows the state of every page added so far (with addPage, as a form adds them); call
    // once, then Start.
    void AttachPages();
    // Makes the first enabled page the active one.
    void Start();

    TWizardPage* ActivePage() const;
    // Goes back to the previous enabled page; nothing when there is none.
    void GoBack();

    int nextId() const override;

private:
    int PreviousEnabledPage() const;
    void PageStateChanged(TWizardPage* page);
    void ActivePageChanged(int id);
    void ApplyButtons();

    TWizardPage* shownPage_ = nullptr;
};
