#pragma once
// Module core: the engine's errors, the reference-counted interface base, byte codecs, 64-bit
// multiply-divide and the progress callback types. It uses the standard library and QtCore only;
// every other module may use it.
//
// The failures of the engine. Every message names the file, record or value at fault, so the
// windows can show it as it is.

#include <QString>
#include <stdexcept>

class TdxError : public std::runtime_error {
public:
    explicit TdxError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    // The message as wide text, for the windows.
    const QString& Message() const { return message_; }

private:
    QString message_;
};

// A file that was read is damaged or is not of the expected kind.
class CorruptFileError : public TdxError {
public:
    using TdxError::TdxError;
};

// Opening, reading, writing or renaming a file failed.
class FileAccessError : public TdxError {
public:
    using TdxError::TdxError;
};

// A value handed to the engine cannot be used (an unknown code page, a number that does not fit).
class InvalidValueError : public TdxError {
public:
    using TdxError::TdxError;
};
