/*
 * Adds a row with an encoding list to Qt's own file dialog in save mode, and reports the choice as
 * a list index or a code page. The constructor builds the row; the list stays empty until
 * SetEncodings fills it.
 */
#include "app/widgets/savetextfiledialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <algorithm>

TSaveTextFileDialog::TSaveTextFileDialog(QWidget* parent) : QFileDialog(parent), encodings_(new QComboBox(this)) {
    // Comes before layout() is used: while the dialog is native Qt builds no widgets, so there
    // would be no grid to extend.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    encodings_->setObjectName(QStringLiteral("cbEncodings"));
    auto* label = new QLabel(tr("Encoding:"), this);
    label->setBuddy(encodings_);
    // Qt's dialog lays out its name and type rows in a grid; the encoding row goes under them.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(encodings_, row, 1);
    }
    connect(this, &QFileDialog::filterSelected, this, [this] { emit TypeChange(FilterIndex()); });
}

void TSaveTextFileDialog::SetEncodings(const std::vector<TEncoding>& encodings) {
    const QVariant chosen = encodings_->currentData();
    encodings_->clear();
    for (const auto& [description, codePage] : encodings) encodings_->addItem(description, codePage);
    // findData gives -1 for a code page the new list lacks; max turns that into the first entry.
    encodings_->setCurrentIndex(std::max(0, encodings_->findData(chosen)));
}

int TSaveTextFileDialog::EncodingIndex() const { return encodings_->currentIndex(); }

int TSaveTextFileDialog::EncodingCodePage() const { return encodings_->currentData().toInt(); }

// indexOf gives -1 for no match, so 0 means none and the third filter gives 3.
int TSaveTextFileDialog::FilterIndex() const { return int(nameFilters().indexOf(selectedNameFilter())) + 1; }

void TSaveTextFileDialog::SetFilterIndex(int index) {
    const QStringList filters = nameFilters();
    if (index >= 1 && index <= filters.size()) selectNameFilter(filters[index - 1]);
}

bool TSaveTextFileDialog::Execute() { return exec() == QDialog::Accepted && !selectedFiles().isEmpty(); }
