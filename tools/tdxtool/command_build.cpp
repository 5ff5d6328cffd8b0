// tdxtool build [--digits N] [--codepage CP] [--lang ID] [--mode list|direct|replace] IN.tsv OUT.dat:
// writes a directory file from tab-separated rows (directoryrows.h), printing the writer's
// progress to standard error.

#include "engine/core/errors.h"
#include "engine/datafile/datafileformat.h"
#include "engine/writer/phonecreator.h"
#include "tools/tdxtool/command.h"
#include "tools/builders/directoryrows.h"

namespace {

// The values here apply when an option is left out; ParseOptions requires both file names, so
// those are always replaced.
struct BuildOptions {
    int digits = 7;
    int codePage = 1251;
    int langId = 1049;
    QString mode = "list";
    QString input;
    QString output;
};

// The bounds are inclusive. Text that is not a number and a number out of range get the same
// message. RunBuild narrows the results, so the bounds passed in must fit the narrower types.
int NumberOption(const QString& name, const QString& value, int lowest, int highest) {
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok || number < lowest || number > highest)
        throw UsageError(QString("%1 takes a number from %2 to %3, not \"%4\"")
                             .arg(name).arg(lowest).arg(highest).arg(value).toStdString());
    return number;
}

// Takes the list by value because it is used up from the front. Options and file names may be
// mixed, as in "IN.tsv --digits 6 OUT.dat"; of the file names the first is the input. If an option
// is repeated, the last value counts.
BuildOptions ParseOptions(QStringList args) {
    BuildOptions options;
    QStringList files;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (!arg.startsWith("--")) {
            files.append(arg);
            continue;
        }
        if (args.isEmpty()) throw UsageError(QString("%1 needs a value").arg(arg).toStdString());
        const QString value = args.takeFirst();
        if (arg == "--digits")
            options.digits = NumberOption(arg, value, datafile::kMinPhoneLength, datafile::kMaxPhoneLength);
        else if (arg == "--codepage")
            options.codePage = NumberOption(arg, value, 0, 65535);
        else if (arg == "--lang")
            options.langId = NumberOption(arg, value, 0, 65535);
        else if (arg == "--mode" && (value == "list" || value == "direct" || value == "replace"))
            options.mode = value;
        else
            throw UsageError(QString("unknown option %1 %2").arg(arg, value).toStdString());
    }
    if (files.size() != 2) throw UsageError("build takes an input and an output file");
    options.input = files[0];
    options.output = files[1];
    return options;
}

// Prints each report once, when step or figure changes; the writer reports every entry, so the
// unchanged ones cost only the comparison.
TDataProgressEvent ProgressPrinter() {
    // The last report is kept inside the closure, so each printer starts afresh; mutable is what
    // allows the call to change it.
    return [lastStep = QString(), lastPercent = -1](const QString& step, int percent) mutable {
        if (percent == lastPercent && step == lastStep) return;
        PrintErr(QString("%1: %2").arg(step).arg(percent));
        lastStep = step;
        lastPercent = percent;
    };
}

int RunBuild(const QStringList& args) {
    const BuildOptions options = ParseOptions(args);
    TPhoneCreator creator(static_cast<std::uint8_t>(options.digits), static_cast<std::uint16_t>(options.codePage),
                          static_cast<std::uint16_t>(options.langId), options.mode == "list");
    // The three modes come down to two switches: "list" sets the constructor's last argument,
    // "replace" sets this one, and "direct" leaves both off.
    creator.ReplaceDuplicates = options.mode == "replace";
    creator.OnProgress = ProgressPrinter();
    ReadDirectoryRows(options.input, [&](const TDirectoryRow& row, int line) {
        try {
            creator.AddItem(row.phone, row.texts, row.building, row.flat);
        } catch (const InvalidValueError& e) {
            // The creator sees only the values of a row, so the file name and line number are
            // added here, where both are known.
            throw TdxError(QString("%1: line %2: %3").arg(options.input).arg(line).arg(e.Message()));
        }
    });
    try {
        creator.SaveToFile(options.output);
    } catch (const InvalidValueError& e) {
        // By now the rows have all been accepted, so a fault is reported against the output file
        // and without a line.
        throw TdxError(QString("%1: %2").arg(options.output, e.Message()));
    }
    // Only a notice: the file has been saved and the exit status stays 0.
    if (creator.CutCount() > 0)
        PrintErr(QString("%1 texts cut to fit or negative numbers stored as none").arg(creator.CutCount()));
    return 0;
}

const TdxCommand kBuild("build",
                        "build [--digits N] [--codepage CP] [--lang ID] [--mode list|direct|replace] IN.tsv OUT.dat",
                        RunBuild);

}  // namespace
