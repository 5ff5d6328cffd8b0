#pragma once
// Main data files for tests, built from plan text (tools/builders/maindataplan.h).

#include <QByteArray>
#include <QString>

#include "tests/support/tempfolder.h"

// The bytes of the main data file the plan describes; a bad plan fails the test's process.
QByteArray MainDataBytes(const QString& planText);

// The plan of one chain of `depth` regions (depth 3 or more): region 0 is a country whose only
// name is its alternative name "Country"; region k, 1 <= k < depth, is "R<k>" in region k - 1;
// region `depth`, "Side", lies in region depth - 2 beside the deepest one. The deepest region
// has the numbers 790 to 794 and "Side" 795 to 799, so code 790 stands for the deepest region
// and code 79 for region depth - 2, where their parent chains meet.
QString DeepChainPlan(int depth);
// The depth that tests of deep region trees use.
inline constexpr int kDeepChainDepth = 200000;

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
