// Language files and the translation tables inside them, from arbitrary bytes.

#include <cstddef>
#include <cstdint>

#include "tests/support/languageprobes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ProbeLanguageBundle(bytes);
    ProbeTranslationTable(bytes);
    return 0;
}
