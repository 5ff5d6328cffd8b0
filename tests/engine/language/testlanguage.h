#pragma once
// The small test language built with the tests: a language file whose strings are Russian, and
// the damaged forms of it that the language tests install.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <stdexcept>

#include "engine/core/errors.h"

inline QByteArray ReadTestFile(const char* path) {
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("cannot read ") + path);
    return file.readAll();
}

inline QByteArray TestLanguage() {
    return ReadTestFile(TDX_TEST_LANGUAGE);
}

// The test language with its string table renamed, so that the bundle holds only the flag.
inline QByteArray TestLanguageWithoutStringTable() {
    QByteArray bytes = TestLanguage();
    const QByteArray name("\0s\0t\0r\0i\0n\0g\0s\0.\0q\0m", 20);
    const qsizetype at = bytes.indexOf(name);
    if (at < 0)
        throw std::runtime_error("the test language has no string table");
    bytes[at + 19] = 'x';
    return bytes;
}

// The test language cut in the middle of its tree.
inline QByteArray TruncatedTestLanguage() {
    const QByteArray bytes = TestLanguage();
    return bytes.left(bytes.size() - 40);
}

inline QByteArray TestLanguageStringTable() {
    return ReadTestFile(TDX_TEST_LANGUAGE_TABLE);
}

// Calls `check` with every prefix of `bytes` and with `bytes` with each byte inverted in turn.
template <typename Check>
void ForEachDamagedForm(const QByteArray& bytes, Check check) {
    for (qsizetype length = 0; length < bytes.size(); ++length)
        check(bytes.left(length));
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        QByteArray damaged = bytes;
        damaged[at] = static_cast<char>(~damaged[at]);
        check(damaged);
    }
}

// Expects `read` to throw a CorruptFileError whose message starts with `where` and names
// `fault`.
template <typename Read>
void ExpectCorrupt(Read read, const QString& where, const char* fault) {
    try {
        read();
        ADD_FAILURE() << "the damaged bytes were accepted";
    } catch (const CorruptFileError& error) {
        EXPECT_TRUE(error.Message().startsWith(where + ": ")) << error.what();
        EXPECT_TRUE(error.Message().contains(QString::fromUtf8(fault))) << error.what();
    }
}
