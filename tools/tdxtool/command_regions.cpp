// tdxtool regions: the regions a program folder's installed directories give, one line each.

#include "tools/builders/regionlisting.h"
#include "tools/tdxtool/command.h"
#include "tools/tdxtool/installeddirectories.h"

namespace {

// Zero and values over 65535 are refused before the cast, which would otherwise drop the high
// bits: 65537 would turn into 1.
std::uint16_t ParseLangId(const QString& text) {
    bool ok = false;
    const uint langId = text.toUInt(&ok);
    if (!ok || langId == 0 || langId > 0xFFFF)
        throw UsageError(QString("--lang wants a language id from 1 to 65535, got \"%1\"").arg(text).toStdString());
    return static_cast<std::uint16_t>(langId);
}

int RunRegions(const QStringList& args) {
    QString folder;
    std::uint16_t langId = 1033;
    for (int i = 0; i < args.size(); ++i) {
        // A --lang with nothing after it fails this test and also the next one, so it is reported
        // as an unexpected argument. A second folder ends there too.
        if (args[i] == "--lang" && i + 1 < args.size())
            langId = ParseLangId(args[++i]);
        else if (!args[i].startsWith("--") && folder.isEmpty())
            folder = args[i];
        else
            throw UsageError(("unexpected argument " + args[i]).toStdString());
    }
    if (folder.isEmpty()) throw UsageError("no program folder named");
    // Has to run before the listing, since it fills the RegionCache.
    OpenProgramFolder(folder);
    PrintOut(RegionCacheListing(langId));
    return 0;
}

const TdxCommand kRegions("regions", "regions PROGRAM_FOLDER [--lang ID]", RunRegions);

}  // namespace
