#pragma once
// The nine query edits of the search tab: the record part each one gives, its key filter, and
// its lookup (auto-complete) list.

#include <QStringList>
#include <array>

#include "engine/records/records.h"

class QLineEdit;
class TfrmMain;
class TRibbonEditItem;

enum class TKeyFilter { None, Phone, Name, Digits };

struct TQueryField {
    const char* name;
    TRecordPart part;
    TKeyFilter filter;
};

inline constexpr std::array<TQueryField, 9> kQueryFields{{
    {"bbeditPhone", rpPhone, TKeyFilter::Phone},
    {"bbeditLastName", rpLastName, TKeyFilter::Name},
    {"bbeditFirstName", rpFirstName, TKeyFilter::Name},
    {"bbeditMiddleName", rpMiddleName, TKeyFilter::Name},
    {"bbeditTown", rpTown, TKeyFilter::None},
    {"bbeditStreet", rpStreet, TKeyFilter::None},
    {"bbeditBuilding", rpBuilding, TKeyFilter::Digits},
    {"bbeditBuildingC", rpBuildingC, TKeyFilter::None},
    {"bbeditFlat", rpFlat, TKeyFilter::Digits},
}};

// Whether a typed character passes the filter. Control characters always pass.
bool KeyAllowed(TKeyFilter filter, QChar key);

// The ribbon item of a query edit, and the edit inside it.
TRibbonEditItem* QueryItem(const TfrmMain& window, const char* name);
QLineEdit* QueryEdit(const TfrmMain& window, const char* name);

// The lookup list of an edit, offered as the user types.
QStringList LookupItems(const QLineEdit* edit);
void SetLookupItems(QLineEdit* edit, const QStringList& items);
