#pragma once
// The main window's code tab: the country choice, the code-or-name edit, the Find button, and a
// tab of pcCodes with a TfrmCodes for every search that finds something.

#include <QObject>

class QComboBox;
class QLineEdit;
class TfrmMain;

class TCodeTab : public QObject {
    Q_OBJECT
public:
    explicit TCodeTab(TfrmMain& window);

    // Fills the country choice in the interface language and chooses its first entry, "All
    // countries and global services".
    void FillCountryList();
    // Find, and Enter in the code edit (even while Find is disabled): searches in a new code
    // tab, or says "Not found.".
    void bbFindCodeClick();

    QComboBox* Countries() const { return countries_; }
    QLineEdit* CodeEdit() const { return code_; }

private:
    void bbeditCodeCurChange(const QString& text);
    // The region id of the chosen country; -1 for the first entry or a text not in the list.
    int ChosenCountryId() const;
    void pcCodesCanClose(int index);

    TfrmMain& window_;
    QComboBox* countries_;
    QLineEdit* code_;
};
