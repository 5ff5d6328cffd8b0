/*
 * Gathers the encodings in the order they are offered. TEncodingList rejects duplicates and pages
 * that cannot be converted, so ExportEncodings just feeds it the files' pages in turn, then UTF-8,
 * and takes the list.
 */
#include "app/export/writers/exportencodings.h"

#include <algorithm>

#include "engine/platform/codepages.h"
#include "engine/records/idatafile.h"

namespace {

constexpr qsizetype kDescriptionLength = 64;

class TEncodingList {
public:
    // Adds the code page when it is convertible and not listed yet; answers its entry, or
    // nullptr when it cannot be converted.
    const CodePageInfo* Add(int codePage) {
        const CodePageInfo* info = FindCodePage(codePage);
        if (info && !Holds(codePage)) list_.push_back({info->description.left(kDescriptionLength), codePage});
        return info;
    }

    void AddWithFamily(int codePage) {
        // A page already listed came in with its family, so there is nothing left to add.
        if (Holds(codePage)) return;
        const CodePageInfo* info = Add(codePage);
        if (!info) return;
        for (const CodePageInfo& other : AvailableCodePages())
            if (other.family == info->family) Add(other.codePage);
    }

    bool Holds(int codePage) const {
        return std::any_of(list_.begin(), list_.end(),
                           [codePage](const TExportEncoding& entry) { return entry.CodePage == codePage; });
    }

    std::vector<TExportEncoding> Take() { return std::move(list_); }

private:
    std::vector<TExportEncoding> list_;
};

}  // namespace

std::vector<TExportEncoding> ExportEncodings(ISearchResults& results) {
    TEncodingList list;
    for (int i = 0; i < results.DataFileCount(); ++i) {
        const IPtr<IDataFile> file = results.GetDataFile(i);
        file->EnsureLoaded();
        list.AddWithFamily(file->CodePage());
    }
    // Added without its family; if a file has already brought UTF-8 in, it keeps that earlier
    // place.
    list.Add(kCodePageUtf8);
    return list.Take();
}
