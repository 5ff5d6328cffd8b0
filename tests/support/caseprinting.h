#pragma once
// Pieces of the printers that parameterised tests give their cases, so that a case reads as its
// row of the table in the test list and in a failure. A printed case stays on one line: the test
// list is read line by line.

#include <QString>
#include <string>

#include "engine/records/records.h"

// The text in double quotes, control characters written as \x and their code in hex.
std::string QuotedText(const QString& text);

// The parts of the record that are given, in part order, as {street: "Main", building: "12"}
// (the part names of tdxtool).
std::string RecordText(const TPhoneRecord& record);
