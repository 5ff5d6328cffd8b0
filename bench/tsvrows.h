#pragma once
// Generated rows as the UTF-8 tab-separated text without header that `tdxtool build` reads:
// the ten columns in the order of DirectoryRow, numbers in decimal, an empty column for 0.

#include <QString>
#include <vector>

#include "bench/directorygenerator.h"

// Writes the file whole or not at all; throws std::runtime_error naming the path on failure.
void WriteRowsAsTsv(const std::vector<DirectoryRow>& rows, const QString& path);
