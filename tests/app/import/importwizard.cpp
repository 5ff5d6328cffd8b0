#include "tests/app/import/importwizard.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "app/widgets/messageballoon.h"
#include "engine/address/addressfactory.h"

ImportWizard::ImportWizard() {
    StartAddressFormatting();
    window_ = std::make_unique<TfrmMain>();
    wizard_ = std::make_unique<TfrmImport>(window_.get());
    wizard_->show();
    QCoreApplication::processEvents();
}

ImportWizard::~ImportWizard() {
    wizard_.reset();
    window_.reset();
    StopAddressFormatting();
}

QString ImportWizard::WriteFile(const QString& relative, const QByteArray& bytes) const {
    Folder().WriteFile(relative, bytes);
    return Folder().File(relative);
}

void ImportWizard::Tick(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->height() / 2, button->height() / 2));
}

// The page that shows is laid out before the user clicks on it.
void ImportWizard::ClickNext() {
    QTest::mouseClick(wizard_->button(QWizard::NextButton), Qt::LeftButton);
    QCoreApplication::processEvents();
}

void ImportWizard::ClickBack() {
    QTest::mouseClick(wizard_->button(QWizard::BackButton), Qt::LeftButton);
    QCoreApplication::processEvents();
}

void ImportWizard::ChooseTextFile(const QString& path) {
    Tick(wizard_->rbtnTextFile);
    QTest::keyClicks(wizard_->editTextFile, path);
}

void ImportWizard::ChooseDbfFile(const QString& path) {
    Tick(wizard_->rbtnDBFFile);
    QTest::keyClicks(wizard_->editDBFFile, path);
}

void ImportWizard::ChooseAccessFile(const QString& path) {
    Tick(wizard_->rbtnAccess);
    // Pasted at once, as the path would come from the open dialog.
    wizard_->editAccess->setFocus();
    wizard_->editAccess->insert(path);
}

void ImportWizard::ChooseItem(QComboBox* list, const QString& text) {
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->showPopup();
    QAbstractItemView* view = list->view();
    const QModelIndex item = view->model()->index(index, list->modelColumn(), view->rootIndex());
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
}

void ImportWizard::AssignTarget(int row, const QString& caption) {
    ChooseItem(qobject_cast<QComboBox*>(wizard_->vgridFields->cellWidget(row, 1)), caption);
}

void ImportWizard::TypeFileName(const QString& name) {
    QTest::mouseClick(wizard_->btnEditManual, Qt::LeftButton);
    wizard_->editFileName->lineEdit()->clear();
    QTest::keyClicks(wizard_->editFileName->lineEdit(), name);
}

QString ImportWizard::BalloonText() const {
    QDialog* balloon = window_->Assistant->Balloon();
    if (!balloon || !window_->Assistant->IsShowing()) return {};
    return balloon->findChild<QLabel*>(QStringLiteral("title"))->text() + ": " +
           balloon->findChild<QLabel*>(QStringLiteral("text"))->text();
}
