#pragma once
// Helpers of the import tests: a work page that records what the run shows and can cancel, a
// field map from pairs, and the records of a written directory file as lines of text.

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <ostream>
#include <utility>

#include "app/importrun/importrun.h"

// Shows texts in test failures as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

class RecordingWorkPage : public TImportWorkPage {
public:
    // Cancels at the `cancelAt`-th call of ProcessMessages (1-based); never with 0.
    explicit RecordingWorkPage(int cancelAt = 0) : cancelAt_(cancelAt) {}

    void RunStarts() override { Events.append("run starts"); }
    void SetLabel(const QString& text) override { Label = text; }
    void SetBarRange(int maximum) override { Range = maximum; }
    void SetBarPosition(int position) override { Position = position; }
    void ProcessMessages() override;
    bool Cancelled() override { return cancelled_; }
    void WritingStarts() override { Events.append("writing starts"); }
    void Succeeded(const QString& title, const QString& text) override { Events.append(title + ": " + text); }

    // Each label and bar position as ProcessMessages saw them: "label @ position / range".
    QStringList Shown;
    QStringList Events;
    QString Label;
    int Range = 0;
    int Position = 0;

private:
    int cancelAt_;
    int calls_ = 0;
    bool cancelled_ = false;
};

TFieldMap FieldMap(std::initializer_list<std::pair<TImportTarget, int>> pairs);

// Every record of the directory file, in file order, as
// "phone|last|first|middle|town|street|building|building part|apartment|apartment letter".
QStringList RecordLines(const QString& path);
