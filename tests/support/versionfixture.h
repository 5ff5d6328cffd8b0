#pragma once
// A version block for the tests: version 3.6.1.40 with the given file flags and two
// translations (English and Russian), each with every value, PrivateBuild and SpecialBuild
// included.

#include <QByteArray>
#include <cstdint>

#include "engine/version/versionblock.h"

QByteArray TwoTranslationBlock(std::uint32_t fileFlags);
