#pragma once
// Generated rows as a directory file: written through TPhoneCreator as the import writes one, and
// checked through the reader, so a benchmark never measures a file that lost or changed entries.

#include <QString>
#include <cstdint>
#include <vector>

#include "bench/directorygenerator.h"

// The code page and language of the benchmark files: those `tdxtool build` uses by default.
inline constexpr std::uint16_t kBenchCodePage = 1251;
inline constexpr std::uint16_t kBenchLangId = 1049;

void WriteDirectoryFile(const std::vector<DirectoryRow>& rows, const QString& path, bool listMode);

// Reads every record of the file back and compares it with the rows in phone order; throws
// std::runtime_error naming the first record and part that differ.
void CheckDirectoryFile(const std::vector<DirectoryRow>& rows, const QString& path);
