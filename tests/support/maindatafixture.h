#pragma once
// Main data files for tests, built from plan text (tools/builders/maindataplan.h).

#include <QByteArray>
#include <QString>

#include "tests/support/tempfolder.h"

// The bytes of the main data file the plan describes; a bad plan fails the test's process.
QByteArray MainDataBytes(const QString& planText);

// Builds the plan into a temporary program folder's Data/tarvelingdex.dat and makes it MainData
// (through the phone-data module's start) for the lifetime of the object.
class ScopedMainData {
public:
    explicit ScopedMainData(const QString& planText);
    ~ScopedMainData();
    const IsolatedProgram& Program() const { return program_; }

private:
    IsolatedProgram program_;
};
