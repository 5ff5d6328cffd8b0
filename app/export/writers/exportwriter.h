#pragma once
// The writer of one export format: opened on its file when it is made, one hit at a time, then
// finished, which writes the format's closing and puts the file in place. A writer dropped
// unfinished leaves nothing behind.

#include <QByteArray>
#include <QString>

#include "engine/records/records.h"

class TExportHits;

class TExportWriter {
public:
    virtual ~TExportWriter() = default;
    // The bytes the writer stores for a text part (TExportHits converts each text once).
    virtual QByteArray TextForm(TRecordPart part, const QString& text) const = 0;
    virtual void WriteHit(const TExportHits& hit) = 0;
    virtual void Finish() = 0;
};

