#pragma once
// The hits of an export as the writers take them: each hit's stored values, read straight from
// its file, and the texts of the files' dictionaries turned once for the whole export into the
// bytes the writer stores (converted, escaped, cut). So every distinct text is converted once
// however many hits carry it, and a hit costs one record read.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/datafile/datafileformat.h"
#include "engine/records/idatafile.h"

class TDataFile;

class TExportHits {
public:
    // How a writer stores a text part.
    using TTextForm = std::function<QByteArray(TRecordPart part, const QString& text)>;

    // Throws InvalidValueError when a listed file is not a directory file of this system.
    TExportHits(const std::vector<IPtr<IDataFile>>& files, TTextForm form);

    // Makes record `record` of the file at `file` in the list the current hit.
    void Read(int file, int record);
    // A phone, building or apartment number of the current hit, as stored (0 when not given).
    std::uint32_t Number(TRecordPart part) const { return raw_[part]; }
    // The stored form of a text part of the current hit; a NUL follows its bytes.
    QByteArrayView Text(TRecordPart part) const;

private:
    // The stored forms of one part's dictionary, by stored value (0 the empty text).
    struct TStoredTexts {
        std::vector<std::uint32_t> starts;
        QByteArray bytes;
    };
    struct TFileTexts {
        TDataFile* file = nullptr;
        bool built = false;
        std::array<TStoredTexts, kRecordPartCount> parts;
    };

    void Build(TFileTexts& texts);

    TTextForm form_;
    std::vector<TFileTexts> files_;
    const TFileTexts* current_ = nullptr;
    TRawRecord raw_{};
};
