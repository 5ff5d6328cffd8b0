/*
 * Builds a table with shapelib in a temporary folder and renames it into place at the end. The
 * library's file access runs through the Hook functions, which do not throw but note the first
 * failure in the string activeFailure points to. A TShapelibCall sets that pointer around library
 * calls, and CheckFailure then turns the note into an exception. The calls must come in order:
 * AddField for the fields, AppendRecord before the values of each record, Commit last.
 */
#include "app/export/writers/dbftablewriter.h"

#include <unistd.h>

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>

#include "engine/core/errors.h"
#include "engine/platform/codepages.h"
#include "engine/platform/dbflanguagedrivers.h"
#include "engine/platform/filewriter.h"

namespace {

// The digits of the largest number; the widest number field.
constexpr int kMostNumberDigits = 10;
// Sizes the buffer in SetNumber, which refuses a wider field instead of writing past the end.
constexpr int kMostNumberWidth = 20;

// The name of the table in its temporary folder.
constexpr char kTempName[] = "table";

// Where the hooks note failures: the table whose shapelib call runs now.
thread_local QString* activeFailure = nullptr;

// Lets the hooks note failures for `failure` while a shapelib call runs.
class TShapelibCall {
public:
    // Keeps the pointer it replaces, so that a call nested in another one gives it back.
    explicit TShapelibCall(QString& failure) : previous_(activeFailure) { activeFailure = &failure; }
    ~TShapelibCall() { activeFailure = previous_; }

private:
    QString* previous_;
};

void NoteFailure(const QString& failure) {
    // The first failure is kept, so a failed write is not hidden by the failed close that follows
    // it. Outside a TShapelibCall nothing is noted.
    if (activeFailure && activeFailure->isEmpty()) *activeFailure = failure;
}

// Reads errno, so it must run right after the failed step, before another call changes it.
QString StepFailure(const char* step) {
    return QStringLiteral("%1: %2").arg(QLatin1StringView(step),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

void NoteErrno(const char* step) { NoteFailure(StepFailure(step)); }

[[noreturn]] void Fail(const QString& fileName, const char* step) {
    throw FileAccessError(fileName + QStringLiteral(": ") + StepFailure(step));
}

// The buffer of a file of shapelib's.
constexpr std::size_t kStreamBuffer = 256 * 1024;

// A file of shapelib's. A table is written record after record, each put in place with a seek
// to where the last one ended; such a seek is skipped, so the writes stay buffered. As the table
// grows, its written stretches are started on their way to the disk.
struct THookedFile {
    // The buffer member is already made when this body runs. It must outlive the stream, so
    // HookClose closes the stream before deleting the object.
    explicit THookedFile(FILE* file) : stream(file) { std::setvbuf(stream, buffer.get(), _IOFBF, kStreamBuffer); }

    FILE* stream;
    std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(kStreamBuffer);
    SAOffset position = 0;
    // A C stream needs a seek or flush between reading and writing, so HookSeek may skip a seek
    // only when the last step was a write.
    bool lastWrote = false;
    TWritebackStarter writeback;
};

THookedFile* Hooked(SAFile file) { return reinterpret_cast<THookedFile*>(file); }

SAFile HookOpen(const char* fileName, const char* access) {
    FILE* stream = std::fopen(fileName, access);
    if (!stream) {
        NoteErrno("cannot create");
        return nullptr;
    }
    return reinterpret_cast<SAFile>(new THookedFile(stream));
}

SAOffset HookRead(void* data, SAOffset size, SAOffset count, SAFile file) {
    if (!file) return 0;
    THookedFile& hooked = *Hooked(file);
    const SAOffset read = std::fread(data, size, count, hooked.stream);
    hooked.position += read * size;
    hooked.lastWrote = false;
    return read;
}

SAOffset HookWrite(void* data, SAOffset size, SAOffset count, SAFile file) {
    if (!file) return 0;
    THookedFile& hooked = *Hooked(file);
    const SAOffset written = std::fwrite(data, size, count, hooked.stream);
    if (written != count) NoteErrno("cannot write");
    hooked.position += written * size;
    hooked.lastWrote = true;
    // The bytes must leave the stream's buffer before their way to the disk can be started, hence
    // the flush first.
    if (hooked.writeback.Due(hooked.position)) {
        if (std::fflush(hooked.stream) == 0)
            hooked.writeback.Written(::fileno(hooked.stream), hooked.position);
        else
            NoteErrno("cannot write");
    }
    return written;
}

SAOffset HookSeek(SAFile file, SAOffset offset, int whence) {
    THookedFile& hooked = *Hooked(file);
    // After 1000 bytes written from the start, a seek to 1000 changes nothing and is skipped; a
    // real fseek could flush the buffer for every record.
    if (whence == SEEK_SET && offset == hooked.position && hooked.lastWrote) return 0;
    if (std::fseek(hooked.stream, static_cast<long>(offset), whence) != 0) {
        NoteErrno("cannot seek");
        return static_cast<SAOffset>(-1);
    }
    // Asking the stream turns an offset from the current position or the end into an absolute one.
    hooked.position = static_cast<SAOffset>(std::ftell(hooked.stream));
    hooked.lastWrote = false;
    return 0;
}

SAOffset HookTell(SAFile file) { return Hooked(file)->position; }

int HookFlush(SAFile file) {
    if (std::fflush(Hooked(file)->stream) == 0) return 0;
    NoteErrno("cannot write");
    return EOF;
}

// Closing syncs the file, so that it is on disk before it is renamed into place.
int HookClose(SAFile file) {
    if (!file) return 0;
    THookedFile* hooked = Hooked(file);
    // The flush hands the buffered bytes to the system and fsync puts them on disk; the other way
    // round, fsync would miss what is still buffered.
    bool closed = std::fflush(hooked->stream) == 0 && ::fsync(::fileno(hooked->stream)) == 0;
    if (!closed) NoteErrno("cannot write");
    // The stream is closed even after a failed flush, but a close error is noted only when nothing
    // failed before.
    if (std::fclose(hooked->stream) != 0 && closed) {
        NoteErrno("cannot close");
        closed = false;
    }
    delete hooked;
    return closed ? 0 : EOF;
}

int HookRemove(const char* fileName) { return std::remove(fileName); }

// A message from shapelib counts as a failure, so the next CheckFailure throws even if the call
// itself reported success.
void HookError(const char* message) { NoteFailure(QString::fromLocal8Bit(message)); }

SAHooks Hooks() {
    SAHooks hooks;
    // The defaults come first and serve the hooks that are not replaced below.
    SASetupDefaultHooks(&hooks);
    hooks.FOpen = HookOpen;
    hooks.FRead = HookRead;
    hooks.FWrite = HookWrite;
    hooks.FSeek = HookSeek;
    hooks.FTell = HookTell;
    hooks.FFlush = HookFlush;
    hooks.FClose = HookClose;
    hooks.Remove = HookRemove;
    hooks.Error = HookError;
    return hooks;
}

// The side file beside `fileName`: shapelib's rule, the last extension replaced by ".cpg".
QString SideFileName(const QString& fileName) {
    const QFileInfo info(fileName);
    return info.path() + u'/' + info.completeBaseName() + QStringLiteral(".cpg");
}

// The text of the code-page side file: the code page's number, "UTF-8" for UTF-8.
QByteArray SideFileText(int codePage) {
    return codePage == kCodePageUtf8 ? QByteArray("UTF-8") : QByteArray::number(codePage);
}

QString TempFolderTemplate(const QString& fileName) {
    // The folder lies beside the target, so the renames in Commit stay within one directory tree
    // and need no copying between temporary and target places.
    return QFileInfo(fileName).absolutePath() + QStringLiteral("/.export-XXXXXX");
}

}  // namespace

TDbfTableWriter::TDbfTableWriter(const QString& fileName, int codePage)
    : fileName_(fileName), sideFileName_(SideFileName(fileName)), folder_(TempFolderTemplate(fileName)) {
    // A table saved as "hits.cpg" would share its name with its side file, and one rename would
    // replace the other's result.
    if (QFileInfo(sideFileName_).absoluteFilePath() == QFileInfo(fileName_).absoluteFilePath())
        throw InvalidValueError(
            QStringLiteral("%1: a table cannot have the name of its code-page file").arg(fileName_));
    if (!folder_.isValid())
        throw FileAccessError(
            QStringLiteral("%1: cannot create its temporary folder: %2").arg(fileName_, folder_.errorString()));
    SAHooks hooks = Hooks();
    const QByteArray tempName = QFile::encodeName(folder_.filePath(QLatin1StringView(kTempName)));
    const TShapelibCall call(failure_);
    table_ = DBFCreateLL(tempName.constData(), SideFileText(codePage).constData(), &hooks);
    if (!table_) NoteFailure(QStringLiteral("cannot create the table"));
    // A constructor that throws does not run the destructor, so the table is closed here. A
    // failure during this close is not noted, as the first one stands.
    if (!failure_.isEmpty() && table_) DBFClose(std::exchange(table_, nullptr));
    // Past this line table_ is set: a null handle has had a failure noted above.
    CheckFailure();
    // shapelib names the code page by the side file alone; the header says it too.
    table_->iLanguageDriver = CodePageLanguageDriver(codePage);
    // The date call takes years since 1900, so 2024 is passed as 124.
    const QDate today = QDate::currentDate();
    DBFSetLastModifiedDate(table_, today.year() - 1900, today.month(), today.day());
    // The end-of-file mark is written once, after the last record.
    DBFSetWriteEndOfFileChar(table_, 0);
}

TDbfTableWriter::~TDbfTableWriter() {
    if (!table_) return;
    // Failures of this close are dropped, since a destructor must not throw. The table is closed
    // before folder_, destroyed after this body, removes the files.
    QString ignored;
    const TShapelibCall call(ignored);
    DBFClose(table_);
}

void TDbfTableWriter::AddField(const char* name, DBFFieldType type, int width) {
    const TShapelibCall call(failure_);
    if (DBFAddField(table_, name, type, width, 0) < 0)
        NoteFailure(QStringLiteral("cannot add the field %1").arg(QLatin1StringView(name)));
    CheckFailure();
}

int TDbfTableWriter::FieldWidth(int field) const {
    int width = 0;
    DBFGetFieldInfo(table_, field, nullptr, &width, nullptr);
    return width;
}

// record_ starts at -1, so the first call gives 0, shapelib's first record number. The record
// itself appears in the table with the first value written to it.
void TDbfTableWriter::AppendRecord() { ++record_; }

void TDbfTableWriter::SetText(int field, const char* text) {
    const TShapelibCall call(failure_);
    CheckWritten(DBFWriteStringAttribute(table_, record_, field, text), field, QString::fromLatin1(text));
}

// A number field holds its decimal digits at its right end, blanks before them.
void TDbfTableWriter::SetNumber(int field, std::uint32_t number) {
    char digits[kMostNumberDigits];
    // The largest 32-bit number, 4294967295, has 10 digits, so to_chars has room for any value.
    const int length = static_cast<int>(std::to_chars(std::begin(digits), std::end(digits), number).ptr - digits);
    const int width = FieldWidth(field);
    // Checked before the padding: a negative width - length would become a huge size in memset.
    if (length > width || width > kMostNumberWidth) return CheckWritten(false, field, QString::number(number));
    char value[kMostNumberWidth + 1];
    // 1234567 in a field of width 10 becomes three blanks, the seven digits and a NUL.
    std::memset(value, ' ', static_cast<std::size_t>(width - length));
    std::memcpy(value + width - length, digits, static_cast<std::size_t>(length));
    value[width] = '\0';
    const TShapelibCall call(failure_);
    CheckWritten(DBFWriteAttributeDirectly(table_, record_, field, value), field, QString::number(number));
}

void TDbfTableWriter::CheckWritten(bool written, int field, const QString& value) {
    // Noted failures come first; a failed disk write could otherwise be reported as a value that
    // does not fit.
    CheckFailure();
    if (written) return;
    char name[XBASE_FLDNAME_LEN_READ + 1] = {};
    DBFGetFieldInfo(table_, field, name, nullptr, nullptr);
    throw InvalidValueError(QStringLiteral("%1: record %2: the value %3 does not fit the field %4")
                                .arg(fileName_)
                                .arg(record_ + 1)
                                .arg(value, QLatin1StringView(name)));
}

void TDbfTableWriter::Commit() {
    // Closing completes and syncs the table, so it must come before the renames.
    Close();
    const QString tempName = folder_.filePath(QLatin1StringView(kTempName));
    // The side file goes first, so the new table does not appear under its name before its code
    // page is in place.
    Rename(tempName + QStringLiteral(".cpg"), sideFileName_);
    Rename(tempName + QStringLiteral(".dbf"), fileName_);
    // Renames change the folder, so the folder is synced as well to make them last.
    const QByteArray folder = QFile::encodeName(QFileInfo(fileName_).absolutePath());
    if (!DefaultWriteSeam().SyncFolder(folder)) Fail(fileName_, "cannot sync its folder");
}

void TDbfTableWriter::Close() {
    const TShapelibCall call(failure_);
    DBFSetWriteEndOfFileChar(table_, 1);
    // table_ is emptied before CheckFailure can throw, so the destructor does not close the table
    // a second time. The writer takes no more values after this.
    DBFClose(std::exchange(table_, nullptr));
    CheckFailure();
}

void TDbfTableWriter::CheckFailure() {
    if (failure_.isEmpty()) return;
    // Takes the note away while reporting it, so a later check does not throw it again.
    throw FileAccessError(QStringLiteral("%1: %2").arg(fileName_, std::exchange(failure_, QString())));
}

void TDbfTableWriter::Rename(const QString& from, const QString& to) {
    if (!DefaultWriteSeam().Rename(QFile::encodeName(from), QFile::encodeName(to)))
        Fail(to, "cannot rename the temporary file over it");
}
