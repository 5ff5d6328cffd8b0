#pragma once
// Module phonedata: the start and stop of the phone-data module, over maindata, names and regions.
// It is the top of the engine: no other module uses it.
//
// Start and stop of the phone-data module: the name parser's word lists, DataPath and MainData.

#include <QString>

#include "engine/core/errors.h"

// The module start could not open or read the main data file. The program's start shows Title()
// and Message() in an error box before any window exists and then ends; Reason() is the fault
// the reader reported.
class MainDataStartError : public TdxError {
public:
    MainDataStartError(const QString& message, const QString& reason)
        : TdxError(message), reason_(reason) {}
    static QString Title();
    const QString& Reason() const { return reason_; }

private:
    QString reason_;
};

// Gives the record parts their built-in captions, fills the name parser's word lists, sets
// DataPath to the program folder's "Data/" and loads MainData from DataPath + "tarvelingdex.dat".
// Throws MainDataStartError when the file cannot be opened, read or decoded; MainData is then
// empty.
void StartPhoneDataModule();

// Empties RegionCache, frees MainData, empties the word lists and clears DataPath.
void StopPhoneDataModule();
