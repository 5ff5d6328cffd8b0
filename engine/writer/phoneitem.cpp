#include "engine/writer/phonecreator.h"

std::uint16_t ItemCompareLangId = 0;

namespace {

template <class N>
int CompareNumbers(N a, N b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

int CompareTexts(const QString& a, const QString& b) {
    return CompareNatural(a, b, ItemCompareLangId, false);
}

}  // namespace

int TPhoneItem::Compare(const TPhoneItem& a, const TPhoneItem& b) {
    if (int c = CompareNumbers(a.Phone, b.Phone)) return c;
    for (auto text : {&TPhoneItem::LastName, &TPhoneItem::FirstName, &TPhoneItem::MiddleName,
                      &TPhoneItem::Town, &TPhoneItem::Street})
        if (int c = CompareTexts(a.*text, b.*text)) return c;
    if (int c = CompareNumbers(a.Building, b.Building)) return c;
    if (int c = CompareTexts(a.BuildingC, b.BuildingC)) return c;
    if (int c = CompareNumbers(a.Flat, b.Flat)) return c;
    return CompareTexts(a.FlatC, b.FlatC);
}
