/*
 * Turns plan text into the bytes of a main data file, and serves such a file through the
 * phone-data module from a temporary program folder.
 */
#include "tests/support/maindatafixture.h"

#include "engine/phonedata/phonedatamodule.h"
#include "engine/maindata/qvdata.h"
#include "tools/builders/maindatawriter.h"

QByteArray MainDataBytes(const QString& planText) {
    return BuildMainData(ReadMainDataPlan(planText, "test plan"));
}

QString DeepChainPlan(int depth) {
    QString plan = QStringLiteral("region 0 bits=3\nname 1 1033 \"Country\"\n");
    for (int id = 1; id < depth; ++id)
        plan += QString("region %1 parent=%2\nname 0 1033 \"R%1\"\n").arg(id).arg(id - 1);
    // With depth 3, regions 1 and 2 hang below 0 and 1, and "Side" is region 3 with parent 1.
    plan += QString("region %1 parent=%2\nname 0 1033 \"Side\"\n").arg(depth).arg(depth - 2);
    plan += QString("interval 79 790 794 %1 1\ninterval 79 795 799 %2 1\n").arg(depth - 1).arg(depth);
    return plan;
}

ScopedMainData::ScopedMainData(const QString& planText) {
    program_.Folder().WriteFile(QString("Data/") + kMainDataFileName, MainDataBytes(planText));
    StartPhoneDataModule();
}

ScopedMainData::~ScopedMainData() { StopPhoneDataModule(); }
