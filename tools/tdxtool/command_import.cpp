// tdxtool import: runs the import of the program's import wizard on a delimited text file, a DBF
// table or an Access table, writing a new directory file; or prints the source's field names or
// its first rows.
//   tdxtool import SOURCE OUT.dat --map T=F[,T=F...] [destination, source and name options]
//   tdxtool import SOURCE --fields | --preview N [source options]
// The kind of source comes from the extension: .dbf, .mdb and .accdb; anything else is text.

#include <QFileInfo>
#include <memory>

#include "app/importrun/accessdatabase.h"
#include "app/importrun/importrun.h"
#include "engine/core/errors.h"
#include "engine/names/fullname.h"
#include "tools/tdxtool/command.h"

namespace {

// One text serves both forms of the command: the import itself and the look at a source.
constexpr char kUsage[] =
    "import SOURCE OUT.dat --map T=F[,T=F...] [--digits D] [--codepage N] [--lang N] "
    "[--duplicates accept|reject|replace] [--source-codepage N] [--separator C|tab] [--names] [--table NAME] "
    "[--existing FILE.dat --combine first|last] [--no-proper-case] [--business-forms A,B,...] "
    "[--endings a,b,...] [--name-formats N]  |  import SOURCE --fields|--preview N [source options]";

// What the command line asks for. Here preview is -1 when not given, so that "--preview 0" still
// counts as a preview and does not start an import. The combine text stays empty until --combine
// is read, which lets PrepareRun check it against --existing.
struct ImportOptions {
    TImportSettings settings;
    QStringList files;
    bool fields = false;
    int preview = -1;
    QString combine;
};

// Reads a decimal number and refuses text, negative numbers and values above highest. Callers rely
// on that limit when they cast to a narrower type: "--digits 300" is an error here, where a bare
// cast to 8 bits would give 44.
int NumberOption(const QString& name, const QString& value, int highest) {
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok || number < 0 || number > highest)
        throw UsageError(QString("%1 takes a number from 0 to %2, not \"%3\"").arg(name).arg(highest).arg(value).toStdString());
    return number;
}

// Only the part after the last dot counts, in either case: "BOOK.DBF" is a DBF table, while
// "book.dbf.txt" and a name without an extension are text.
TImportSourceKind KindOf(const QString& source) {
    const QString extension = QFileInfo(source).suffix().toLower();
    if (extension == u"dbf") return TImportSourceKind::Dbf;
    if (extension == u"mdb" || extension == u"accdb") return TImportSourceKind::Access;
    return TImportSourceKind::Text;
}

// Builds the map from pairs of target and field number: "0=2,3=5" sets map[0] to 2 and map[3] to 5
// and leaves the other targets as EmptyFieldMap made them. An empty item, as after a trailing
// comma, has no "=" and is refused. Whether the map as a whole makes sense is left to
// FieldMapProblem in PrepareRun.
TFieldMap ParseMap(const QString& value) {
    TFieldMap map = EmptyFieldMap();
    for (const QString& pair : value.split(u',')) {
        const QStringList parts = pair.split(u'=');
        if (parts.size() != 2) throw UsageError(QString("--map takes T=F pairs, not \"%1\"").arg(pair).toStdString());
        const int target = NumberOption("--map target", parts[0], kImportTargetCount - 1);
        // A target still at kNoField has not been assigned; another value means an earlier pair
        // took it.
        if (map[target] != kNoField)
            throw UsageError(QString("--map assigns target %1 twice").arg(target).toStdString());
        map[target] = NumberOption("--map field", parts[1], 65535);
    }
    return map;
}

// The size is counted in UTF-16 units, so an empty value is refused, and so is a character that
// needs a surrogate pair.
QChar ParseSeparator(const QString& value) {
    if (value == u"tab") return u'\t';
    if (value.size() != 1) throw UsageError(QString("--separator takes one character or tab, not \"%1\"").arg(value).toStdString());
    return value[0];
}

TDuplicatesChoice ParseDuplicates(const QString& value) {
    if (value == u"accept") return dpAcceptAll;
    if (value == u"reject") return dpReject;
    if (value == u"replace") return dpReplace;
    throw UsageError(QString("--duplicates takes accept, reject or replace, not \"%1\"").arg(value).toStdString());
}

// Takes one flag; false when `arg` is none.
bool TakeFlag(const QString& arg, ImportOptions& options) {
    // ProperCaseNames lives outside the settings, so --no-proper-case takes effect as soon as it
    // is parsed and is not carried in ImportOptions.
    if (arg == u"--fields") options.fields = true;
    else if (arg == u"--names") options.settings.FirstRowNames = true;
    else if (arg == u"--no-proper-case") ProperCaseNames = false;
    else return false;
    return true;
}

// Stores one option whose value the caller has already taken off the list; a repeated option
// overwrites the earlier value. The business forms, endings and name formats go to variables
// outside the settings.
void TakeOption(const QString& arg, const QString& value, ImportOptions& options) {
    TImportSettings& s = options.settings;
    // The casts in this chain lose nothing, because each limit passed to NumberOption fits the
    // target type. A --combine value other than first or last fails its own condition and ends in
    // the last branch, reported as an unknown option together with the value.
    if (arg == u"--map") s.FieldMap = ParseMap(value);
    else if (arg == u"--digits") s.Digits = static_cast<std::uint8_t>(NumberOption(arg, value, 255));
    else if (arg == u"--codepage") s.CodePage = static_cast<std::uint16_t>(NumberOption(arg, value, 65535));
    else if (arg == u"--lang") s.LangId = static_cast<std::uint16_t>(NumberOption(arg, value, 65535));
    else if (arg == u"--duplicates") s.Duplicates = ParseDuplicates(value);
    else if (arg == u"--source-codepage") s.SourceCodePage = static_cast<std::uint16_t>(NumberOption(arg, value, 65535));
    else if (arg == u"--separator") s.Separator = ParseSeparator(value);
    else if (arg == u"--table") s.AccessTable = value;
    else if (arg == u"--existing") s.ExistingFile = value;
    else if (arg == u"--combine" && (value == u"first" || value == u"last")) options.combine = value;
    else if (arg == u"--preview") options.preview = NumberOption(arg, value, 2147483647);
    else if (arg == u"--business-forms") BusinessForms = value.split(u',');
    else if (arg == u"--endings") PatronymicEndings = value.split(u',');
    else if (arg == u"--name-formats") NameFormats = static_cast<std::uint16_t>(NumberOption(arg, value, kAllNameFormats));
    else throw UsageError(QString("unknown option %1 %2").arg(arg, value).toStdString());
}

// Consumes its own copy of the arguments from the front, so options and file names may come in any
// order. The first name is the source; a second one is the output, which PrepareRun demands but a
// look at the source does not need.
ImportOptions ParseOptions(QStringList args) {
    ImportOptions options;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        // The order of these tests matters: flags are tried before the check for a value, so a
        // flag may stand last. An option that wants a value takes the next argument whatever it
        // looks like, even if it starts with "--".
        if (!arg.startsWith(u"--")) options.files.append(arg);
        else if (TakeFlag(arg, options)) continue;
        else if (args.isEmpty()) throw UsageError(QString("%1 needs a value").arg(arg).toStdString());
        else TakeOption(arg, args.takeFirst(), options);
    }
    if (options.files.isEmpty()) throw UsageError("import takes a source file");
    options.settings.SourceFile = options.files[0];
    options.settings.SourceKind = KindOf(options.files[0]);
    return options;
}

// Opens the database only when the table name is missing, to list the choices in the error. A name
// that is given is not checked here.
void CheckAccessTable(const TImportSettings& settings) {
    if (settings.SourceKind != TImportSourceKind::Access || !settings.AccessTable.isEmpty()) return;
    const QStringList tables = TAccessDatabase(settings.SourceFile).TableNames();
    throw UsageError(QString("an Access source needs --table NAME; its tables: %1").arg(tables.join(", ")).toStdString());
}

// Checks the options of a run and completes its settings.
void PrepareRun(ImportOptions& options) {
    TImportSettings& s = options.settings;
    if (options.files.size() != 2) throw UsageError("import takes a source and an output file");
    if (s.FieldMap == EmptyFieldMap()) throw UsageError("import needs --map");
    if (const QString problem = FieldMapProblem(s.FieldMap); !problem.isEmpty()) throw UsageError(problem.toStdString());
    // The two sides differ exactly when one option is given without the other; both or neither
    // pass.
    if (s.ExistingFile.isEmpty() != options.combine.isEmpty())
        throw UsageError("--existing and --combine go together");
    if (!s.ExistingFile.isEmpty() && !QFileInfo(s.ExistingFile).isFile())
        throw TdxError(QString("%1: no such directory file").arg(s.ExistingFile));
    // Without --combine the settings keep their default for existing data.
    if (!options.combine.isEmpty())
        s.Existing = options.combine == u"first" ? TExistingData::CombineFirst : TExistingData::CombineLast;
    // The settings want folder and name apart, and absolutePath leaves out the closing slash for a
    // folder below the root. Run in /work, "out/new.dat" becomes "/work/out/" and "new.dat".
    const QFileInfo output(options.files[1]);
    s.OutputFolder = output.absolutePath() + u'/';
    s.FileName = output.fileName();
}

// The work page on the console: each new step, or figure of a step, is one line on standard
// error. Nothing cancels.
class ConsoleWorkPage : public TImportWorkPage {
public:
    void RunStarts() override {}
    void SetLabel(const QString& text) override { label_ = text; }
    void SetBarRange(int) override {}
    void SetBarPosition(int position) override { position_ = position; }
    // The setters only store values; printing happens here, and only if something changed since
    // the last call. A new label wins over a new position, which is then marked as printed without
    // being shown. With label "A" at 0 the first call prints "A", a move to 50 prints "A: 50", and
    // another call at 50 prints nothing.
    void ProcessMessages() override {
        if (label_ != printedLabel_) PrintErr(label_);
        else if (position_ != printedPosition_) PrintErr(QString("%1: %2").arg(label_).arg(position_));
        printedLabel_ = label_;
        printedPosition_ = position_;
    }
    bool Cancelled() override { return false; }
    void WritingStarts() override {}
    void Succeeded(const QString&, const QString& text) override { PrintErr(text); }

private:
    // Both pairs start out equal, so a call before the first label or figure prints nothing.
    QString label_, printedLabel_;
    int position_ = 0, printedPosition_ = 0;
};

// An invalid value becomes an empty cell, so the columns of a preview line keep their places.
QString ValueText(const QVariant& value) { return value.isValid() ? value.toString() : QString(); }

// Handles --fields and --preview, and with both given prints the names before the rows. The source
// is held by reference, so run stays in scope until the last row is read.
void PrintSource(const ImportOptions& options) {
    TImportRun run(options.settings);
    TQVDataSource& source = run.CreateImportSource();
    if (options.fields)
        for (int i = 0; i < source.FieldCount(); ++i) PrintOut(source.FieldName(i) + u'\n');
    // With preview at its default of -1 the loop never starts. Eof is tested before each row, so a
    // short source just gives fewer lines.
    for (int row = 0; row < options.preview && !source.Eof(); ++row, source.Next()) {
        QStringList values;
        for (int i = 0; i < source.FieldCount(); ++i) values.append(ValueText(source.FieldValue(i)));
        PrintOut(values.join(u'\t') + u'\n');
    }
}

// InitNameWordLists comes before ParseOptions so that the lists given with --business-forms and
// --endings are set after it. The Access check covers both paths, since a preview reads a table
// too.
int RunImport(const QStringList& args) {
    InitNameWordLists();
    ImportOptions options = ParseOptions(args);
    CheckAccessTable(options.settings);
    // Looking at a source ends here, before PrepareRun, and so needs neither an output file nor
    // --map.
    if (options.fields || options.preview >= 0) {
        PrintSource(options);
        return 0;
    }
    PrepareRun(options);
    TImportRun run(options.settings);
    ConsoleWorkPage page;
    run.DoImport(page);
    return 0;
}

const TdxCommand kImport("import", kUsage, RunImport);

}  // namespace
