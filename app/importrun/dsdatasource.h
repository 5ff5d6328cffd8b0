#pragma once
// The row source over an opened dataset (a DBF or an Access table), which its caller owns and
// keeps open while the source lives.

#include "app/importrun/dataset.h"
#include "app/importrun/qvdatasource.h"

class TDSDataSource : public TQVDataSource {
public:
    explicit TDSDataSource(TDataSet& dataSet) : DataSet(dataSet) {}

    int FieldCount() override { return DataSet.FieldCount(); }
    QString FieldName(int index) override { return DataSet.FieldName(index); }
    QVariant FieldValue(int index) override { return DataSet.FieldValue(index); }
    void Next() override { DataSet.Next(); }
    bool Eof() override { return DataSet.Eof(); }

private:
    TDataSet& DataSet;
};
