#include "app/frame/programmodules.h"

#include <iterator>

#include "app/import/importmodule.h"
#include "app/results/resultcolumns.h"
#include "engine/address/addressfactory.h"
#include "engine/corrections/corrector.h"
#include "engine/phonedata/phonedatamodule.h"
#include "engine/platform/codepages.h"
#include "engine/language/uilanguage.h"

namespace {

struct Module {
    void (*start)();
    void (*finish)();
};

void StartCorrections() {}

// The main window's module holds the code-page service that the export and the import list.
void StartMainWindowModule() { AvailableCodePages(); }
void FinishMainWindowModule() {}

void StartResultsModule() {}
void FinishResultsModule() { ColumnCaptions.fill(QString()); }

// In the order of their start.
constexpr Module kModules[] = {
    {StartUILanguage, StopUILanguage},
    {StartAddressFormatting, StopAddressFormatting},
    {StartPhoneDataModule, StopPhoneDataModule},
    // The corrections need nothing at start; at the end they free the correctors left unsaved.
    {StartCorrections, FreeListedCorrectors},
    {StartImportModule, FinishImportModule},
    {StartMainWindowModule, FinishMainWindowModule},
    {StartResultsModule, FinishResultsModule},
};

}  // namespace

TProgramModules::TProgramModules() {
    try {
        for (const Module& module : kModules) {
            module.start();
            ++started_;
        }
    } catch (...) {
        Finish();
        throw;
    }
}

TProgramModules::~TProgramModules() { Finish(); }

void TProgramModules::Finish() {
    while (started_ > 0) kModules[--started_].finish();
}
