#pragma once
// The import wizard's module: the captions of the sixteen import targets that the field page
// offers. The module's start gives them their design texts; every creation of the wizard takes
// them from the string table in the language of that moment; the module's finish releases them.

#include <QString>
#include <array>

#include "app/importrun/importtargets.h"

extern std::array<QString, kImportTargetCount> ImportTargets;

void StartImportModule();
void FinishImportModule();
// The captions from the string table (ImportTargetCaption), in the language in effect.
void LoadImportTargets();
