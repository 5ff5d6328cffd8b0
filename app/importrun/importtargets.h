#pragma once
// The sixteen import targets: what a source field can be assigned to, and the field map that
// names, for each target, the source field assigned to it.

#include <QString>
#include <array>

enum TImportTarget : int {
    itPhone = 0,                   // the phone number (required)
    itFullName = 1,                // a person's full name, split by ParseFullNameAll
    itFullNameOrOrganization = 2,  // a person's full name or an organisation, by ParseFullName
    itOrganization = 3,            // an organisation's name
    itLastName = 4,                // the last name or an organisation
    itFirstName = 5,
    itMiddleName = 6,
    itTown = 7,
    itStreet = 8,
    itBuildingFull = 9,            // building number and part together
    itBuilding = 10,               // the building's main number
    itBuildingC = 11,              // the building's subnumber
    itBuildingLetter = 12,         // appended to the building part
    itFlatFull = 13,               // apartment number and addition together
    itFlat = 14,                   // the apartment's main number
    itFlatC = 15,                  // the apartment's addition
};
inline constexpr int kImportTargetCount = 16;

// For each target the 0-based index of the source field assigned to it; kNoField for none.
inline constexpr int kNoField = -1;
using TFieldMap = std::array<int, kImportTargetCount>;
TFieldMap EmptyFieldMap();

// The caption of a target in the language in effect ("Phone Number", "Full Name", ...).
QString ImportTargetCaption(int target);

// What the field assignment lacks before an import can run, in the language in effect: the
// phone number's field, or a field for a name ("Full Name", "Full Name or Organization",
// "Organization" or "Last name or Organization"); empty when nothing is lacking.
QString FieldMapProblem(const TFieldMap& map);
