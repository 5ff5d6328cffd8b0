#pragma once
// Keeps a data file open for the lifetime of the object, so that many reads share one opening;
// the file is closed again also when a read fails.

#include "engine/records/idatafile.h"

class TOpenBracket {
public:
    explicit TOpenBracket(IDataFile& file) : file_(file) { file_.Open(); }
    ~TOpenBracket() { file_.Close(); }
    TOpenBracket(const TOpenBracket&) = delete;
    TOpenBracket& operator=(const TOpenBracket&) = delete;

private:
    IDataFile& file_;
};
