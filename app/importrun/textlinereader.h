#pragma once
// Reads a text file line by line in a Windows code page: a line ends at LF or CR LF, the last
// line also without one. An 8-bit or multi-byte code page is cut at the byte 0x0A and each line's
// bytes are converted as a whole; UTF-16 (1200, 1201) is cut at the code unit U+000A.

#include <QByteArray>
#include <QFile>
#include <QString>

class TTextLineReader {
public:
    // Opens the file. Throws FileAccessError naming the file when it cannot be opened and
    // InvalidValueError when the code page is not available.
    TTextLineReader(const QString& fileName, int codePage);

    // The next line without its end, into `line` (its buffer is reused); false once no line is
    // left. Throws FileAccessError when the file cannot be read.
    bool ReadLine(QString& line);

private:
    // The position of the next LF unit at or after `from` (a unit boundary), or -1.
    qsizetype FindLineFeed(qsizetype from) const;
    // The line of buffer_[start_, end) converted into `line`, its CR before an LF taken off.
    void TakeLine(qsizetype end, bool endsAtLineFeed, QString& line);
    // Converts the bytes of one line into `line`: a code page of single bytes by its table,
    // well-formed UTF-8 directly, any other line by the code page's converter.
    void Decode(QByteArrayView bytes, QString& line);
    // Appends the next block of the file; false at its end.
    bool ReadMore();

    QFile file_;
    QByteArray buffer_;
    qsizetype start_ = 0;  // where the next line begins in buffer_
    int codePage_;
    QString byteUnits_;    // of a code page of single bytes, the unit of each byte
    int unitSize_;         // 1, or 2 for UTF-16
    bool bigEndian_;
    bool atEnd_ = false;
};
