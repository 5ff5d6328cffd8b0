/*
 * Opens a DBF table through shapelib but decodes the values itself from the raw record bytes. The
 * constructor's order matters: the code page is settled before ReadFields decodes the field names
 * with it, and the layout is checked against the file's size before a record is read.
 * ReadFromCurrent then finds the next record not marked as deleted and copies it into row_, from
 * which FieldValue cuts and converts single fields.
 */
#include "app/importrun/dbfdataset.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <shapefil.h>

#include "app/importrun/dbfcodepage.h"
#include "engine/core/errors.h"
#include "engine/platform/codepages.h"

namespace {

constexpr char kDeletedMark = '*';

// shapelib reports its failures through a hook without context; the table being opened or read
// on this thread collects them here.
thread_local QString shapelibError;
// Holds a name only while DBFOpenLL runs, so that OpenTableFile can tell the table from its side
// files.
thread_local QByteArray tableBeingOpened;

// Each message replaces the one before, so an exception quotes the last one reported.
void CollectError(const char* message) { shapelibError = QString::fromLocal8Bit(message); }

// shapelib looks for "<base>.dbf" and "<base>.DBF"; the table is opened by its own name whatever
// the case of its extension.
SAFile OpenTableFile(const char* name, const char* access) {
    const QByteArray requested(name);
    // For "Data.Dbf" shapelib asks for "Data.dbf", which a case-sensitive file system would not
    // find; the comparison matches and the real name is opened. Other names, such as "Data.cpg",
    // are opened as requested.
    const bool isTable = requested.compare(tableBeingOpened, Qt::CaseInsensitive) == 0;
    return reinterpret_cast<SAFile>(std::fopen(isTable ? tableBeingOpened.constData() : name, access));
}

// Cuts spaces, NULs and other control bytes from both ends; a blank field becomes empty. The
// comparison is unsigned because letters from 0x80 up could be negative as char and would be cut
// too. The result is a view into the caller's bytes and must not outlive them.
QByteArrayView TrimmedBytes(QByteArrayView bytes) {
    qsizetype first = 0, last = bytes.size();
    while (first < last && static_cast<unsigned char>(bytes[first]) <= 0x20) ++first;
    while (last > first && static_cast<unsigned char>(bytes[last - 1]) <= 0x20) --last;
    return bytes.sliced(first, last - first);
}

QVariant NumberValue(QByteArrayView text, int decimals) {
    // Blank fields and those filled with asterisks, the usual mark of a number too wide for its
    // field, are null.
    if (text.isEmpty() || text.front() == '*') return {};
    bool ok = false;
    // With no decimals declared only whole numbers parse: "12" becomes an integer, while "12.5"
    // falls through and is returned as text.
    if (decimals == 0) {
        const qlonglong number = text.toLongLong(&ok);
        if (ok) return number;
    } else {
        const double number = text.toDouble(&ok);
        if (ok) return number;
    }
    return QString::fromLatin1(text);
}

QVariant LogicalValue(QByteArrayView text) {
    // A blank field has been trimmed to nothing and is null, as is the "?" of an unset value
    // below.
    if (text.size() != 1) return {};
    switch (text.front()) {
        case 'T': case 't': case 'Y': case 'y': return true;
        case 'F': case 'f': case 'N': case 'n': return false;
        default: return {};
    }
}

QVariant DateValue(QByteArrayView text) {
    if (text.isEmpty()) return {};
    const QDate date = QDate::fromString(QString::fromLatin1(text), QStringLiteral("yyyyMMdd"));
    // Eight digits that form no real date, such as "20230230", are kept as text.
    return date.isValid() ? QVariant(date) : QVariant(QString::fromLatin1(text));
}

QVariant BinaryIntegerValue(QByteArrayView bytes) {
    if (bytes.size() != 4) return {};
    const auto byte = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])); };
    // The lowest byte comes first: 01 01 00 00 gives 1 + 256 = 257, and FF FF FF FF gives -1
    // through the signed cast.
    return static_cast<std::int32_t>(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
}

}  // namespace

struct TDbfDataSet::Handle {
    explicit Handle(DBFHandle opened) : dbf(opened) {}
    ~Handle() { DBFClose(dbf); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    DBFHandle dbf;
};

TDbfDataSet::TDbfDataSet(const QString& fileName, int codePage) : fileName_(fileName), codePage_(codePage) {
    if (!QFileInfo(fileName).isFile())
        throw FileAccessError(QString("%1: cannot open the DBF table: no such file").arg(fileName));
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.Error = CollectError;
    hooks.FOpen = OpenTableFile;
    // Keeps a message left by an earlier table on this thread from being reported for this one.
    shapelibError.clear();
    tableBeingOpened = QFile::encodeName(fileName);
    const DBFHandle dbf = DBFOpenLL(tableBeingOpened.constData(), "rb", &hooks);
    tableBeingOpened.clear();
    if (!dbf) Damaged(shapelibError.isEmpty() ? QStringLiteral("it is no DBF table") : shapelibError);
    handle_ = std::make_unique<Handle>(dbf);
    // A usable code page named by the table itself outranks the one the caller passed, which
    // serves as the fallback.
    if (const int named = DbfNamedCodePage(DBFGetCodePage(dbf))) codePage_ = named;
    if (!IsCodePageAvailable(codePage_))
        throw InvalidValueError(QString("%1: code page %2 is not available").arg(fileName).arg(codePage_));
    recordCount_ = DBFGetRecordCount(dbf);
    CheckLayout(dbf->nRecordLength, dbf->nHeaderLength);
    ReadFields();
    ReadFromCurrent();
}

TDbfDataSet::~TDbfDataSet() = default;

void TDbfDataSet::Damaged(const QString& fault) const {
    throw CorruptFileError(QString("%1: the DBF table is damaged or of an unknown kind: %2").arg(fileName_, fault));
}

void TDbfDataSet::CheckLayout(int recordLength, int headerLength) const {
    if (recordCount_ < 0 || recordLength < 1 || headerLength < 32)
        Damaged(QString("its header gives %1 records of %2 bytes after %3 header bytes")
                    .arg(recordCount_).arg(recordLength).arg(headerLength));
    // A header of 97 bytes and 10 records of 20 bytes need 97 + 200 = 297 bytes. A longer file is
    // accepted, and the 64-bit product cannot overflow.
    const qint64 needed = headerLength + qint64(recordCount_) * recordLength;
    const qint64 size = QFileInfo(fileName_).size();
    if (needed > size)
        Damaged(QString("its header gives %1 records of %2 bytes after %3 header bytes, %4 bytes in all, "
                        "but the file has %5")
                    .arg(recordCount_).arg(recordLength).arg(headerLength).arg(needed).arg(size));
}

void TDbfDataSet::ReadFields() {
    const DBFHandle dbf = handle_->dbf;
    int offset = 1;  // after the deletion mark
    for (int i = 0; i < DBFGetFieldCount(dbf); ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0, decimals = 0;
        DBFGetFieldInfo(dbf, i, name, &width, &decimals);
        // Ensures that FieldValue can slice the row without another check. Fields of 10 and 5
        // bytes start at 1 and 11 and need a record of at least 16 bytes.
        if (width < 0 || offset + width > dbf->nRecordLength)
            Damaged(QString("field %1 of %2 bytes runs past the record of %3 bytes")
                        .arg(i + 1).arg(width).arg(dbf->nRecordLength));
        fields_.push_back({DecodeText(QByteArray(name), codePage_), DBFGetNativeFieldType(dbf, i), offset, width, decimals});
        offset += width;
    }
}

// Starts with record_ itself and stays there if it is not deleted, so Next has to advance first.
// If only deleted records remain, record_ ends at recordCount_ and row_ keeps stale bytes.
void TDbfDataSet::ReadFromCurrent() {
    for (; record_ < recordCount_; ++record_) {
        shapelibError.clear();
        const char* bytes = DBFReadTuple(handle_->dbf, record_);
        if (!bytes) Damaged(QString("record %1 cannot be read: %2").arg(record_ + 1).arg(shapelibError));
        // Copied because shapelib reuses the buffer it returns for the next record.
        row_ = QByteArray(bytes, handle_->dbf->nRecordLength);
        if (row_.front() != kDeletedMark) return;
    }
}

void TDbfDataSet::Next() {
    if (Eof()) return;
    ++record_;
    ReadFromCurrent();
}

QVariant TDbfDataSet::FieldValue(int index) const {
    const Field& field = fields_.at(static_cast<std::size_t>(index));
    // Needed because row_ may still hold an old record after the end.
    if (Eof()) return {};
    const QByteArrayView bytes = QByteArrayView(row_).sliced(field.offset, field.width);
    switch (field.type) {
        case 'C': return DecodeText(TrimmedBytes(bytes).toByteArray(), codePage_);
        case 'N': case 'F': return NumberValue(TrimmedBytes(bytes), field.decimals);
        case 'L': return LogicalValue(TrimmedBytes(bytes));
        case 'D': return DateValue(TrimmedBytes(bytes));
        // Passed untrimmed, since bytes up to 0x20 are part of a binary number.
        case 'I': return BinaryIntegerValue(bytes);
        default: return {};
    }
}
