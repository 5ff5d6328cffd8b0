// Searches over directory files of any content: queries of every class, and sorts of their hits,
// either answer or refuse the file with a TdxError; nothing reads outside the file, and a search
// ends whatever order the damaged indexes hold.

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "engine/datafile/datafile.h"
#include "engine/core/errors.h"
#include "engine/search/filesearch.h"
#include "engine/search/searchresults.h"

namespace {

struct FuzzQuery {
    std::vector<std::pair<TRecordPart, const char16_t*>> conditions;
    std::int32_t rangeFrom = 0;
};

const FuzzQuery kQueries[] = {
    {{}},
    {{{rpPhone, u"12?4"}}},
    {{{rpPhone, u"1"}}},
    {{{rpLastName, u"Иван*"}}},
    {{{rpLastName, u"*ов"}, {rpFirstName, u"и*"}}},
    {{{rpStreet, u"Мира"}, {rpBuilding, u"12"}}},
    {{{rpTown, u"тверь"}, {rpBuilding, u"12а"}, {rpFlat, u"3"}}},
    {{{rpLastName, u"*"}}, 1},
    {{{rpMiddleName, u"?"}, {rpFlatC, u"*"}}},
};

TQuery QueryOf(const FuzzQuery& fuzzQuery) {
    TQuery query;
    ClearRecord(query.Conditions);
    for (const auto& [part, text] : fuzzQuery.conditions)
        SetPartText(query.Conditions, part, QString::fromUtf16(text));
    query.RangeFrom = fuzzQuery.rangeFrom;
    return query;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    const QString path = folder.filePath("fuzz.dat");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    }
    try {
        const IPtr<TDataFile> file = TDataFile::CreateDataFile(path);
        const IPtr<TSearchResults> results = MakeCounted(new TSearchResults);
        results->AddDataFile(IPtr<IDataFile>(file.get()));
        for (const FuzzQuery& query : kQueries) {
            results->Clear();
            SearchDataFile(*file, QueryOf(query), IPtr<ISearchResults>(results.get()), "Тверь");
            results->Sort(skNames);
            results->Sort(skAddress);
        }
    } catch (const TdxError&) {
        // The refusal expected of a damaged file.
    }
    return 0;
}
