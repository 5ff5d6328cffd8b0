#pragma once
// The last step of a correction run: naming the files the ten writers fill, merging each with an
// installed file of its name, and writing them into SaveData.

#include <QString>

#include "engine/corrections/digitwriters.h"

class TCorrector;

// Writer 0 takes the corrected file's own name, every other writer with entries the name that
// the corrector's OnNewDigits answers (asked once per digit count, in ascending order; no answer
// or an empty one leaves those entries out). All names are asked and checked before anything is
// written: a name that is not a plain file name (outputfilename.h) raises InvalidValueError.
// Writers given the same name (letter case ignored) write one file together, with the largest of
// their digit counts.
// A file of that name in Data, other than the corrected file, adds its records unchanged.
void WriteCorrectedFiles(TDigitWriters& writers, TCorrector& corrector);
