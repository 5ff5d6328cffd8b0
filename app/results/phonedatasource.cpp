/*
 * Serves the hits of a result set to the grid as a flat table of text. A cell request runs from
 * data through GetValue to CacheRow, which loads the hit's record and its data file, and the
 * column then decides which part or composed text is returned. Sorting takes a separate path:
 * Compare reads two records of its own and walks the key list that OrderOf gives for the column.
 * The result set is borrowed, and the cached record, file and row number belong together, so
 * whatever changes the set must also drop the cache.
 */
#include "app/results/phonedatasource.h"

#include <array>
#include <vector>

#include "app/results/recordtexts.h"
#include "app/results/resultcolumns.h"
#include "engine/address/addressfactory.h"
#include "engine/search/searchresults.h"
#include "engine/language/uilanguage.h"

namespace {

// Pads the number with zeros to the file's phone length: 1234 in a file with length 7 becomes
// 0001234. A number longer than that is not cut.
QString PhoneText(const TPhoneRecord& rec, IDataFile& file) {
    return QStringLiteral("%1").arg(GetPartInt(rec, rpPhone), file.PhoneLength(), 10, QChar(u'0'));
}

// A building or apartment number with its addition: a digit-led addition takes the number
// separator, a single character the letter separator, anything else the text separator.
QString NumberWithAddition(const TPhoneRecord& rec, TRecordPart numberPart,
                           TRecordPart additionPart, const QString& numberSeparator,
                           const QString& letterSeparator, const QString& textSeparator) {
    // With 12 as the number and "/" as the number separator, the addition "3" gives "12/3".
    QString text = QString::number(GetPartInt(rec, numberPart));
    const QString addition = GetPartText(rec, additionPart);
    if (addition.isEmpty())
        return text;
    // Tested before the length, so the single digit "5" takes the number separator and not the
    // letter one. Just the digits 0 to 9 count here.
    if (addition[0] >= u'0' && addition[0] <= u'9')
        text += numberSeparator;
    else if (addition.size() == 1)
        text += letterSeparator;
    else
        text += textSeparator;
    return text + addition;
}

std::uint16_t InterfaceLanguage() { return static_cast<std::uint16_t>(GetCurrentLanguage()); }

// Gives -1, 0 or 1. The two tests take the place of x - y, which could overflow for numbers far
// apart; 5 against 9 gives 0 - 1 = -1.
int CompareNumbers(const TPhoneRecord& a, const TPhoneRecord& b, TRecordPart part) {
    const int x = GetPartInt(a, part);
    const int y = GetPartInt(b, part);
    return (x > y) - (x < y);
}

// The texts are compared by the rules of the interface language, not of the file's language, so
// rows from files in different languages share one order.
int CompareTexts(const TPhoneRecord& a, const TPhoneRecord& b, TRecordPart part) {
    return CompareNatural(GetPartText(a, part), GetPartText(b, part), InterfaceLanguage(), false);
}

// The keys of each column's order; a later key counts only while the earlier ones are equal.
struct OrderKey {
    TRecordPart part;
    bool number;
};

// The lists stand in the order of the column numbers and are built once, on the first call, so the
// returned reference stays valid. An empty list makes Compare answer 0 for every pair of rows.
const std::vector<OrderKey>& OrderOf(int column) {
    static const std::array<std::vector<OrderKey>, kResultColumnCount> kOrders{{
        {{rpPhone, true}},                                                     // colPhone
        {{rpLastName, false}},                                                 // colLastName
        {{rpFirstName, false}},                                                // colFirstName
        {{rpMiddleName, false}},                                               // colMiddleName
        {{rpStreet, false}},                                                   // colStreet
        {{rpBuilding, true}, {rpBuildingC, false}},                            // colBuilding
        {{rpFlat, true}, {rpFlatC, false}},                                    // colFlat
        {{rpPhone, true}},                                                     // colFullPhone
        {{rpTown, false}, {rpStreet, false}, {rpBuilding, true}, {rpBuildingC, false},
         {rpFlat, true}, {rpFlatC, false}},                                    // colAddress
        {{rpLastName, false}, {rpFirstName, false}, {rpMiddleName, false}},    // colFullName
        {},                                                                    // colCity
        {},                                                                    // colCountry
        {{rpTown, false}},                                                     // colTown
        {},                                                                    // colFullAddress
    }};
    // A column outside the table throws std::out_of_range.
    return kOrders.at(column);
}

}  // namespace

TPhoneDataSource::TPhoneDataSource(TSearchResults* results, QObject* parent)
    : TGridDataSource(parent), FResults(results) {}

// The cache is cleared inside the reset, because the same row number means another hit in the new
// set and CacheRow would otherwise go on serving the old record.
void TPhoneDataSource::SetResults(TSearchResults* results) {
    beginResetModel();
    FResults = results;
    FCachedIndex = -1;
    FCachedDataFile = nullptr;
    endResetModel();
}

// Loads the record and the file of `row` unless they are already held. FResults is used without a
// test, so a row may be asked for only while a result set is attached; rowCount answers 0 without
// one.
void TPhoneDataSource::CacheRow(int row) const {
    if (row == FCachedIndex)
        return;
    FResults->GetRecord(row, FCachedRecord);
    int recordIndex = 0;
    FResults->GetHit(row, FCachedDataFile, recordIndex);
    FCachedIndex = row;
}

// Parts and addresses come in the file's own language, while city and country names follow the
// interface language. A column number outside the enumeration gives an empty text.
QString TPhoneDataSource::GetValue(int row, int column) const {
    CacheRow(row);
    const TPhoneRecord& rec = FCachedRecord;
    IDataFile& file = *FCachedDataFile;
    switch (column) {
    case colPhone: return PhoneText(rec, file);
    case colLastName: return GetPartText(rec, rpLastName);
    case colFirstName: return GetPartText(rec, rpFirstName);
    case colMiddleName: return GetPartText(rec, rpMiddleName);
    case colStreet: return GetPartText(rec, rpStreet);
    case colTown: return GetPartText(rec, rpTown);
    case colBuilding: {
        const TQVAddressBuilder& builder = AddressFactory->GetBuilder(file.LangId());
        return NumberWithAddition(rec, rpBuilding, rpBuildingC, builder.BuildingNumberSeparator,
                                  builder.BuildingLetterSeparator, builder.BuildingTextSeparator);
    }
    case colFlat: {
        const TQVAddressBuilder& builder = AddressFactory->GetBuilder(file.LangId());
        return NumberWithAddition(rec, rpFlat, rpFlatC, builder.ApartmentNumberSeparator,
                                  builder.ApartmentLetterSeparator, builder.ApartmentTextSeparator);
    }
    // The codes go before the padded number, so leading zeros stay visible here too.
    case colFullPhone: return WithDialingCodes(PhoneText(rec, file), file);
    case colAddress: return AddressFactory->FormatAddress(file.LangId(), rec);
    case colFullName: return GetFullName(rec);
    case colCity:
        return AddressFactory->FormatRegionName(InterfaceLanguage(), OwnerRegionRecord(file), false);
    case colCountry: {
        TQVRegion region = OwnerRegionRecord(file);
        return AddressFactory->FormatCountry(InterfaceLanguage(), region);
    }
    case colFullAddress: {
        TQVRegion region = OwnerRegionRecord(file);
        return AddressFactory->FormatFull(file.LangId(), rec, region);
    }
    default: return {};
    }
}

// Works on two local records and leaves the cache alone, so sorting does not push out the row
// being shown. For buildings 12A and 12B the number key is equal and the addition decides.
int TPhoneDataSource::Compare(int row1, int row2, int column) const {
    TPhoneRecord a, b;
    FResults->GetRecord(row1, a);
    FResults->GetRecord(row2, b);
    for (const OrderKey& key : OrderOf(column)) {
        const int order = key.number ? CompareNumbers(a, b, key.part) : CompareTexts(a, b, key.part);
        if (order != 0)
            return order;
    }
    return 0;
}

// A valid parent means a question about the children of a cell, and a flat table has none.
int TPhoneDataSource::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || FResults == nullptr ? 0 : FResults->Count();
}

int TPhoneDataSource::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kResultColumnCount;
}

// Text is the one thing supplied; for other roles, such as fonts or colours, the empty value
// leaves the view to its defaults.
QVariant TPhoneDataSource::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return GetValue(index.row(), index.column());
}

// The captions are read from ColumnCaptions at each request, so announcing the change is enough to
// make the headers fetch them again.
void TPhoneDataSource::CaptionsChanged() {
    emit headerDataChanged(Qt::Horizontal, 0, kResultColumnCount - 1);
}

QVariant TPhoneDataSource::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kResultColumnCount)
        return {};
    return ColumnCaptions[section];
}
