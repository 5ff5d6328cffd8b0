/*
 * Gives a test its own folders and points the engine's global settings location, program folder
 * and language candidates at test values. Those are shared by the whole process, so two isolated
 * programs should not overlap in time.
 */
#include "tests/support/tempfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "engine/platform/programfolder.h"
#include "engine/platform/settingskey.h"
#include "engine/platform/systemlanguages.h"

TempFolder::TempFolder() {
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

QString TempFolder::Path() const {
    return dir_.path() + u'/';
}

QString TempFolder::File(const QString& relative) const {
    const QString path = Path() + relative;
    // Creates the parents only, not the file; WriteFile relies on this for paths such as
    // "Data/3852.dat".
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

void TempFolder::WriteFile(const QString& relative, const QByteArray& bytes) const {
    QFile file(File(relative));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
}

IsolatedProgram::IsolatedProgram() {
    UseSettingsLocation(settings_.Path());
    SetProgramFolder(program_.Path());
    OverrideLanguageCandidates(LanguageCandidates{});
}

// The body runs before the members are destroyed, so the engine stops using the program folder
// before it is deleted.
IsolatedProgram::~IsolatedProgram() {
    SetProgramFolder(QString());
    OverrideLanguageCandidates(std::nullopt);
}
