#pragma once
// A dBASE III table written with shapelib, whole or not at all together with its code-page side
// file: both are made in a temporary folder beside the target and renamed over the target's
// names (the table's name with ".cpg" for its extension) once the table is closed. Dropped
// before Commit, it leaves the old files, or none.
//
// shapelib's file access goes through hooks of our own, which note every failed step, so that
// a failure is reported as a FileAccessError naming the file instead of passing unnoticed.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <shapefil.h>

#include <cstdint>

class TDbfTableWriter {
public:
    // Creates the table, naming `codePage` in its header and side file. Throws FileAccessError.
    TDbfTableWriter(const QString& fileName, int codePage);
    ~TDbfTableWriter();
    TDbfTableWriter(const TDbfTableWriter&) = delete;
    TDbfTableWriter& operator=(const TDbfTableWriter&) = delete;

    // Fields, before the first record.
    void AddField(const char* name, DBFFieldType type, int width);
    int FieldWidth(int field) const;

    // Starts the next record; the values below go into it.
    void AppendRecord();
    // `text`, ended by a NUL, must fit the field's width.
    void SetText(int field, const char* text);
    // Throws InvalidValueError when the number does not fit the field's width.
    void SetNumber(int field, std::uint32_t number);

    // Closes the table and puts it and its side file in place.
    void Commit();

private:
    void Close();
    // Throws the failure noted by the hooks since the last check, if any.
    void CheckFailure();
    void CheckWritten(bool written, int field, const QString& value);
    void Rename(const QString& from, const QString& to);

    QString fileName_;
    QString sideFileName_;
    QTemporaryDir folder_;
    DBFHandle table_ = nullptr;
    int record_ = -1;
    QString failure_;
};
