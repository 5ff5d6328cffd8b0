#pragma once
// Builds main data files from a checked plan (tools/builders/maindataplan.h) in the layout of
// engine/maindata/maindataformat.h, which engine/maindata/qvdataparser.cpp reads back. Tables follow each other in
// the order header, intervals, regions, top-level regions, names, pairs.

#include <QByteArray>
#include <QString>

#include "tools/builders/maindataplan.h"

QByteArray BuildMainData(const MainDataPlan& plan);

// Writes the file whole or not at all; FileAccessError names the path and the reason.
void WriteMainDataFile(const MainDataPlan& plan, const QString& path);
