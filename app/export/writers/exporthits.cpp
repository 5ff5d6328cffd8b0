/*
 * Serves the texts of hits from tables made once per file: Read fetches a record's values and
 * builds the file's tables at its first hit, and Text looks a value up in them. Read must come
 * before Text, which uses the record and file it leaves in raw_ and current_.
 */
#include "app/export/writers/exporthits.h"

#include "app/export/writers/exportwriter.h"
#include "engine/core/errors.h"
#include "engine/datafile/datafile.h"
#include "engine/records/idatafile.h"

TExportHits::TExportHits(const std::vector<IPtr<IDataFile>>& files, TTextForm form)
    : form_(std::move(form)), files_(files.size()) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        files_[i].file = InternalObject<TDataFile>(files[i]);
        if (!files_[i].file)
            throw InvalidValueError(QStringLiteral("%1 is not a directory file").arg(files[i]->FileName()));
    }
}

void TExportHits::Read(int file, int record) {
    TFileTexts& texts = files_[static_cast<std::size_t>(file)];
    if (!texts.built) Build(texts);
    texts.file->ReadRawRecord(record, raw_);
    current_ = &texts;
}

// The part must not be a number part, as Build stores no texts for those.
QByteArrayView TExportHits::Text(TRecordPart part) const {
    const TStoredTexts& texts = current_->parts[part];
    // A value beyond the dictionary reads as no text, as the file's records do.
    const std::size_t value = raw_[part] < texts.starts.size() - 1 ? raw_[part] : 0;
    // A text ends one byte before the next start, where its NUL lies. Dictionary texts "Ab" and
    // "C" give the starts 0, 1, 4, 6; value 1 begins at 1 and has 4 - 1 - 1 = 2 bytes.
    const std::uint32_t start = texts.starts[value];
    return QByteArrayView(texts.bytes).sliced(start, texts.starts[value + 1] - start - 1);
}

void TExportHits::Build(TFileTexts& texts) {
    for (int p = 0; p < kRecordPartCount; ++p) {
        const TRecordPart part = TRecordPart(p);
        if (IsNumberPart(part)) continue;
        TStoredTexts& stored = texts.parts[p];
        const TWideStringList1* dictionary = texts.file->Dictionary(part);
        // Without a dictionary the starts are 0 and 1, and any value reads as the empty text.
        const int count = dictionary ? dictionary->Count() : 0;
        // The forms are made twice, first to size the bytes: growing them would copy them,
        // and for a while hold them twice.
        qsizetype size = 1;
        for (int i = 0; i < count; ++i) size += form_(part, dictionary->Strings(i)).size() + 1;
        stored.bytes.reserve(size);
        // Two more than the texts: value 0, the empty text, and the end of the last one.
        stored.starts.reserve(static_cast<std::size_t>(count) + 2);
        stored.starts.push_back(0);
        stored.bytes.append('\0');
        for (int i = 0; i < count; ++i) {
            stored.starts.push_back(static_cast<std::uint32_t>(stored.bytes.size()));
            stored.bytes.append(form_(part, dictionary->Strings(i)));
            stored.bytes.append('\0');
        }
        stored.starts.push_back(static_cast<std::uint32_t>(stored.bytes.size()));
    }
    texts.built = true;
}
