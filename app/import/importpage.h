#pragma once
// A page of the import wizard whose completeness (whether Next, or Finish on the last page, is
// enabled) the wizard decides.

#include <QWizardPage>
#include <functional>

class TImportPage : public QWizardPage {
    Q_OBJECT
public:
    using QWizardPage::QWizardPage;

    // Answers whether the page is complete; complete when unset.
    std::function<bool()> IsComplete;
    // The wizard's buttons look at the page again.
    void CompleteChanged() { emit completeChanged(); }

    bool isComplete() const override;
};
