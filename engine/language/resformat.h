#pragma once
// Fills the placeholders of messages and numbered strings: each "%s", "%d" or "%u" takes the next
// argument in order and "%%" is a percent sign. Any other "%", and a placeholder left without an
// argument, stays as written, so a translation with fewer or other placeholders never fails.

#include <QString>
#include <QVariant>
#include <QVariantList>

QString FormatMessage(const QString& pattern, const QVariantList& args);

// FormatMessage of numbered string `id` in the language in effect.
QString ResFormat(int id, const QVariantList& args);
