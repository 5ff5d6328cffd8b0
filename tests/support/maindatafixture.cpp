#include "tests/support/maindatafixture.h"

#include "engine/phonedata/phonedatamodule.h"
#include "engine/maindata/qvdata.h"
#include "tools/builders/maindatawriter.h"

QByteArray MainDataBytes(const QString& planText) {
    return BuildMainData(ReadMainDataPlan(planText, "test plan"));
}

ScopedMainData::ScopedMainData(const QString& planText) {
    program_.Folder().WriteFile(QString("Data/") + kMainDataFileName, MainDataBytes(planText));
    StartPhoneDataModule();
}

ScopedMainData::~ScopedMainData() { StopPhoneDataModule(); }
