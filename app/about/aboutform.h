#pragma once
// The About box: the program's version on its picture, the product's and the supporter's names,
// two web addresses that open in the desktop's browser, and a Close button.

#include <QDialog>

#include "ui_aboutform.h"

class TfrmAbout : public QDialog, public Ui::TfrmAbout {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* owner);

    // The web addresses of the two link labels.
    static const char* const kWebAddress;
    static const char* const kSupportAddress;

private:
    void FormCreate();
    void LoadStrings();
    void NxLinkLabel1Click();
    void NxLinkLabel2Click();
};
