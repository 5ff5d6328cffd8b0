#pragma once
// The commands of tdxtool. Each command lives in its own file and registers itself with a
// static TdxCommand; main() dispatches on the first argument.

#include <QString>
#include <QStringList>
#include <functional>

// Runs a command with the arguments after its name; answers the exit status. A failure throws
// (TdxError or UsageError) and main() prints one line naming the file and the fault.
using TdxCommandRun = std::function<int(const QStringList& args)>;

class TdxCommand {
public:
    TdxCommand(const char* name, const char* usage, TdxCommandRun run);
};

// Wrong arguments; main() prints the message and the command's usage.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes UTF-8 text to standard output / standard error.
void PrintOut(const QString& text);
void PrintErr(const QString& text);
