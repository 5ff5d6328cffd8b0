#pragma once
// Runs tdxtool (the build's own, at TDXTOOL_PATH) and collects its exit status and output.

#include <QProcess>
#include <QString>
#include <QStringList>

struct ToolRun {
    int status;
    QString out;
    QString err;
};

inline ToolRun RunTool(const QStringList& args) {
    QProcess process;
    process.start(TDXTOOL_PATH, args);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
