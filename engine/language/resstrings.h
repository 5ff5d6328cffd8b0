#pragma once
// Module language: the numbered string table, resource-string formatting and the interface
// language. It uses core and platform.
//
// The numbered strings of the system: every caption and message is looked up by its number,
// first in the loaded language file (through the hook the language module installs), then in the
// built-in English table.

#include <QString>
#include <functional>
#include <span>

struct ResStringEntry {
    int id;
    const char16_t* text;
};

// The built-in table, sorted by number.
std::span<const ResStringEntry> BuiltInStringTable();

// The built-in English text of string `id`, or an empty text when there is none.
QString BuiltInString(int id);

// Asked first for every string; answers true and fills `text` when it has the string.
using ResStringHook = std::function<bool(int id, QString& text)>;
void SetResStringHook(ResStringHook hook);

// The text of string `id` in the language in effect.
QString ResStr(int id);
