#pragma once
// Module search: the search within a data file (query classes, phone patterns, dictionary matches,
// bit sets), result sets, their sorting and their texts. It uses core, platform, language, records
// and datafile.
//
// The search within one directory data file. The query picks a stored order (queryclass.h); the
// search narrows a window of positions in that order key part by key part with binary searches
// over the stored values, and tests what remains record by record. Text conditions are matched
// once against the sorted dictionaries, so records are compared by numbers only.
//
// A record matches when it meets every condition, whatever path the walk takes:
// - a text condition: by the dictionary (dictionarymatch.h); a part the file lacks matches an
//   empty condition only;
// - building or apartment: an empty condition matches every value, a whole number above 0 that
//   number, anything else the values 0 to 32767;
// - the phone: by TPhonePattern, so a record without a phone never matches a phone condition;
// - a range of numbers (RangeFrom not 0): phones from RangeFrom to RangeTo, both included, also
//   together with name or address conditions;
// - a town condition equal to the owner region's name, letter case ignored, is no condition.
// Hits come in the order of the stored order walked, each record at most once.

#include <QString>

#include "engine/datafile/datafile.h"
#include "engine/records/isearchresults.h"
#include "engine/records/records.h"

// Adds the records of `file` that match `query` to `results`. `ownerRegionName` is the name of
// the file's owner region in the file's language (empty when it has none). Nothing is added
// unless `results` is a TSearchResults that lists a file of the same file name. Errors reading
// the file pass to the caller, with the hits found before them kept.
void SearchDataFile(TDataFile& file, const TQuery& query, const IPtr<ISearchResults>& results,
                    const QString& ownerRegionName);
