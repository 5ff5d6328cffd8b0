#pragma once
// The Windows code pages this system knows: their numbers, the ICU converters that stand in for
// them, and the description, family and web charset name the export and the import list.

#include <span>

struct CodePageEntry {
    int codePage;
    const char* icuName;
    const char16_t* description;
    int family;
    const char* webCharset;
};

// Every known code page, in ascending number, whether or not ICU can open it here.
std::span<const CodePageEntry> CodePageTable();
