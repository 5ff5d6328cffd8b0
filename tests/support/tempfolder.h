#pragma once
// A temporary folder for one test, removed with it; also the settings location and program
// folder a test points the engine at.

#include <QString>
#include <QTemporaryDir>

class TempFolder {
public:
    TempFolder();
    // The folder with a trailing "/".
    QString Path() const;
    // `relative` inside the folder; its parent folders are created.
    QString File(const QString& relative) const;
    void WriteFile(const QString& relative, const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
};

// Points the settings store and the program folder at fresh temporary folders for the lifetime
// of the object, and restores the running program's folder afterwards. Meanwhile the user and
// the system answer no language, so that nothing depends on the machine's locale.
class IsolatedProgram {
public:
    IsolatedProgram();
    ~IsolatedProgram();
    const TempFolder& Folder() const { return program_; }
    const TempFolder& SettingsFolder() const { return settings_; }

private:
    TempFolder program_;
    TempFolder settings_;
};
