#pragma once
// The save dialog with a choice of encoding: Qt's file dialog (its own, not the desktop's, so
// that the choice can sit under the file type) with a list of encodings, each a description with
// its Windows code page.

#include <QFileDialog>
#include <QString>
#include <utility>
#include <vector>

class QComboBox;

class TSaveTextFileDialog : public QFileDialog {
    Q_OBJECT
public:
    using TEncoding = std::pair<QString, int>;  // description, code page

    explicit TSaveTextFileDialog(QWidget* parent = nullptr);

    // Replaces the list; the chosen code page stays chosen when the new list has it, else the
    // first entry is.
    void SetEncodings(const std::vector<TEncoding>& encodings);
    int EncodingIndex() const;
    // The code page of the chosen encoding; 0 when the list is empty.
    int EncodingCodePage() const;

    // The file type by its position in the filter list, from 1.
    int FilterIndex() const;
    void SetFilterIndex(int index);

    // Shows the dialog; true when the user confirmed a file name.
    bool Execute();

signals:
    // The user chose another file type (its FilterIndex).
    void TypeChange(int filterIndex);

private:
    QComboBox* encodings_;
};
