#pragma once
// The query the search tab's edits describe.

#include <QString>
#include <array>

#include "engine/records/records.h"

// The texts of the edits, by record part (rpFlatC has no edit and stays empty).
using TQueryTexts = std::array<QString, kRecordPartCount>;

// The phone text around its first "-" gives a number range (the integers of the trimmed texts
// before and after it, 0 for a text that is no integer) and leaves the phone part empty;
// otherwise the phone part is the text and there is no range. The other parts are the texts.
TQuery BuildQuery(const TQueryTexts& texts);

// The phone edit's text as its validation leaves it: every "+" after the first character removed.
QString ValidatedPhoneText(const QString& text);
