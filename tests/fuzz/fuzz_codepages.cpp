// Bytes from outside (imported tables and text files) read in every code page: the first byte
// picks the code page, the rest is read and the text written back in the same code page.

#include <cstddef>
#include <cstdint>

#include "engine/platform/codepages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const auto& codePages = AvailableCodePages();
    const int codePage = codePages[data[0] % codePages.size()].codePage;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString text = DecodeText(bytes, codePage);
    EncodeText(text, codePage);
    return 0;
}
