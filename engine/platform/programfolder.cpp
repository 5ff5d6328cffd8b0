/*
 * Answers the override folder when one is set and otherwise works out the executable's own folder
 * on each call, ending both in "/".
 */
#include "engine/platform/programfolder.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString& OverriddenFolder() {
    static QString folder;
    return folder;
}

QString WithTrailingSlash(QString folder) {
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

QString RunningProgramFolder() {
    // applicationDirPath() needs an application object; without one, "/opt/app/tool" is cut to
    // "/opt/app".
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

}  // namespace

QString ProgramFolder() {
    if (!OverriddenFolder().isEmpty()) return OverriddenFolder();
    return WithTrailingSlash(RunningProgramFolder());
}

void SetProgramFolder(const QString& folder) {
    OverriddenFolder() = folder.isEmpty() ? QString() : WithTrailingSlash(folder);
}
