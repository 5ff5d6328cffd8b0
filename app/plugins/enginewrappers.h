#pragma once
// The engine's regions, directory files and result sets as plug-ins see them: each wrapper holds
// a counted reference to the engine object and answers the contract's interface, checking every
// id, index, part and interface it is handed. A file or result set that a plug-in hands back is
// accepted only when it is one of these wrappers.

#include "engine/core/interfaced.h"
#include "engine/records/idatafile.h"
#include "engine/records/iregion.h"
#include "engine/records/isearchresults.h"
#include "plugins/tarvelingdexplugin.h"

// New counted wrappers for plug-ins (the receiver releases them); nullptr for none.
TdxPlugin::IRegion* RegionToPlugin(const IPtr<IRegion>& region);
TdxPlugin::IDataFile* DataFileToPlugin(const IPtr<IDataFile>& dataFile);
TdxPlugin::ISearchResults* ResultsToPlugin(const IPtr<ISearchResults>& results);

// The engine object behind a wrapper; PluginArgumentError for none or for an object that is not
// one of the program's.
IPtr<IDataFile> DataFileFromPlugin(TdxPlugin::IDataFile* dataFile);
IPtr<ISearchResults> ResultsFromPlugin(TdxPlugin::ISearchResults* results);
