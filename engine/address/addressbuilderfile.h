#pragma once
// The address template file "addressbuilder.xml" of a language folder. The root element's name
// is not checked; its child elements, by exact name, set the builder's fields:
//   <town template=".."/> <street template=".."/> <address template=".."/> <full template=".."/>
//   <building template=".."><separator number=".." letter=".." text=".."/></building>
//   <apartment template=".."><separator number=".." letter=".." text=".."/></apartment>
//   <path order="down|up" separator=".."/>
// A missing attribute leaves its field as it was; a present one is taken as it stands, empty
// included. A "path" element without "order" reads the path downwards. Everything else is
// ignored.

#include <QString>

#include "engine/address/addressbuilder.h"

inline constexpr char kAddressBuilderFileName[] = "addressbuilder.xml";

// Applies the file at `path` to `builder`. Throws FileAccessError when the file cannot be read
// and CorruptFileError when it is no well-formed XML document; `builder` may then be half set.
void ApplyAddressBuilderFile(const QString& path, TQVAddressBuilder& builder);
