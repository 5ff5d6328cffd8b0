#pragma once
// Records and queries between the engine and the plug-ins. What a plug-in hands over is checked
// and copied into the program's own memory.

#include "engine/records/records.h"
#include "plugins/tarvelingdexplugin.h"

void RecordToPlugin(const TPhoneRecord& record, TdxPlugin::TPhoneRecord& out);
void QueryToPlugin(const TQuery& query, TdxPlugin::TQuery& out);
// Refuses (PluginArgumentError) a part value that is neither unassigned, an integer nor a text.
TQuery QueryFromPlugin(const TdxPlugin::TQuery& query);
// Refuses a part number outside the ten parts.
TRecordPart PartFromPlugin(std::int32_t part);
