// Directory files of any content: the reader either refuses them with a TdxError or reads every
// record, index entry and dictionary entry without reading outside the file.

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "engine/core/errors.h"
#include "tests/support/datafileprobe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    const QString path = folder.filePath("fuzz.dat");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    }
    try {
        ProbeDataFile(path);
    } catch (const TdxError&) {
        // The refusal expected of a damaged file.
    }
    return 0;
}
