// The version values of a file, from arbitrary bytes: the ELF headers, the section and the
// version block inside it.

#include <cstddef>
#include <cstdint>

#include "engine/version/fileinfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TFileInfo info;
    info.LoadFromBytes("fuzz", bytes);
    for (const TStringFileInfo& translation : info.Translations) NamedValues(translation);
    return 0;
}
