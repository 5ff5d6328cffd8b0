#pragma once
// Decodes the bytes of a main data file into its tables, checking every count, offset, id and
// length against the file and its tables: each record is filled exactly by its fields, and the
// header and the tables fill the file, each ending where the next begins. Reads the layout that tools/builders/maindatawriter.cpp
// writes (engine/maindata/maindataformat.h).

#include <QByteArray>
#include <QString>

#include "engine/maindata/qvdata.h"

// Throws CorruptFileError naming `fileName`, the structure and the offset at fault.
TQVData::Tables ParseMainData(const QByteArray& bytes, const QString& fileName);
