// tdxtool: builds and inspects directory files and main data files for maintainers, tests and
// benchmarks. It runs without an application object: no command needs an event loop, and a
// start without one loads and touches less.

#include <QString>
#include <QStringList>
#include <clocale>
#include <cstdio>
#include <map>
#include <string>

#include "engine/core/errors.h"
#include "tools/tdxtool/command.h"

namespace {

struct CommandEntry {
    const char* usage;
    TdxCommandRun run;
};

// The map is a local static, built on first use, because TdxCommand constants in other source
// files register during static initialization, whose order across files is not fixed. A map at
// namespace level might not exist yet when the first of them runs.
std::map<std::string, CommandEntry>& Commands() {
    static std::map<std::string, CommandEntry> commands;
    return commands;
}

int PrintUsage() {
    PrintErr("usage: tdxtool COMMAND ARGS...");
    for (const auto& [name, entry] : Commands()) PrintErr(QString("  tdxtool %1").arg(entry.usage));
    return 2;
}

}  // namespace

// Registering a name again replaces the earlier entry.
TdxCommand::TdxCommand(const char* name, const char* usage, TdxCommandRun run) {
    Commands()[name] = CommandEntry{usage, std::move(run)};
}

// Adds no line end, unlike PrintErr, so callers supply their own.
void PrintOut(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stdout);
}

void PrintErr(const QString& text) {
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, bytes.size(), stderr);
}

int main(int argc, char** argv) {
    // The user's locale, as an application object would set it (system messages, for one).
    std::setlocale(LC_ALL, "");
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    if (args.isEmpty()) return PrintUsage();
    const auto it = Commands().find(args.takeFirst().toStdString());
    if (it == Commands().end()) return PrintUsage();
    try {
        return it->second.run(args);
    } catch (const UsageError& e) {
        PrintErr(QString::fromUtf8(e.what()));
        PrintErr(QString("usage: tdxtool %1").arg(it->second.usage));
        return 2;
    } catch (const TdxError& e) {
        PrintErr(e.Message());
        return 1;
    }
}
