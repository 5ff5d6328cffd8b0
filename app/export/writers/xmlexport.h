#pragma once
// The XML export: the declaration naming the code page's web charset, then <phones> with one
// <phone/> element per record whose attributes are the parts it has, then </phones>. Characters
// the code page lacks are written as character references, so every value reads back as it was.

#include <QString>
#include <memory>

#include "app/export/writers/exportwriter.h"

std::unique_ptr<TExportWriter> CreateXmlExport(const QString& fileName, int codePage);
