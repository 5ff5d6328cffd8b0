#pragma once
// File dialog filters written as "Text files (*.txt)|*.txt|All files (*.*)|*.*": pairs of a
// description and its patterns, in the order the dialog offers them.

#include <QString>
#include <QStringList>

// The name filters of a file dialog, one per pair; a description that does not end with its
// patterns in brackets gets them, so the dialog always knows what to show.
QStringList DialogFilters(const QString& filter);
