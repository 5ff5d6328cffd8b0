/*
 * Gives the generic list-order comparison each field of a TPhoneItem by its record part.
 */
#include "engine/writer/phonecreator.h"

#include "engine/writer/listorder.h"

// Stays 0 until TSaveRun::SortEntries sets it; as a global it also governs every later
// TPhoneItem::Compare.
std::uint16_t ItemCompareLangId = 0;

const QString& TPhoneItem::Text(TRecordPart part) const {
    switch (part) {
        case rpLastName: return LastName;
        case rpFirstName: return FirstName;
        case rpMiddleName: return MiddleName;
        case rpTown: return Town;
        case rpStreet: return Street;
        case rpBuildingC: return BuildingC;
        // Takes the apartment letter and also any part not named above, so pass only text parts.
        default: return FlatC;
    }
}

std::int64_t TPhoneItem::Number(TRecordPart part) const {
    switch (part) {
        case rpPhone: return Phone;
        case rpBuilding: return Building;
        default: return Flat;
    }
}

int TPhoneItem::Compare(const TPhoneItem& a, const TPhoneItem& b) {
    return CompareInListOrder(
        a, b, [](const TPhoneItem& item, TRecordPart part) { return item.Number(part); },
        [](const TPhoneItem& x, const TPhoneItem& y, TRecordPart part) {
            return CompareItemTexts(x.Text(part), y.Text(part));
        });
}
