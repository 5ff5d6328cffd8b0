// tdxtool header FILE.dat: the header fields of a directory file, one "name: value" line each.

#include "engine/core/bytecodec.h"
#include "engine/datafile/datafilev2.h"
#include "tools/tdxtool/command.h"
#include "tools/builders/directorynames.h"

namespace {

using namespace datafile;

// Section names in file order.
constexpr std::array<const char*, kSectionCount> kSectionKeys = {
    "last", "first", "middle", "town", "street", "buildingc", "flatc", "nameindex", "addressindex"};

// EnsureLoaded has to run before Header is read, since every value below is taken straight from
// those bytes. The lines gather in out and are printed together at the end.
int RunHeader(const QStringList& args) {
    if (args.size() != 1) throw UsageError("header takes one file");
    TDataFileV2 file(args[0]);
    file.EnsureLoaded();
    const QByteArray& header = file.Header();
    // Reads an unsigned number of the given width in bytes at an offset in the header. It captures
    // header by reference, so file must stay alive while it is used.
    auto field = [&](int offset, int bytes) { return LoadUN(header.constData() + offset, bytes); };
    QString out;
    auto line = [&](const QString& name, std::uint32_t value) { out += QString("%1: %2\n").arg(name).arg(value); };
    line("format", field(kFormatOffset, 1));
    // The widths are single bytes in a row, indexed by part number, so part 3 is read at
    // kWidthsOffset + 3.
    for (int p = 0; p < kRecordPartCount; ++p) line("width." + ToolPartName(TRecordPart(p)), field(kWidthsOffset + p, 1));
    // The same index picks the name and the offset field, so kSectionKeys must keep the section
    // numbering.
    for (int s = 0; s < kSectionCount; ++s)
        line(QString("offset.") + kSectionKeys[s], field(SectionOffsetField(s), 4));
    line("phonebase", field(kPhoneBaseOffset, 4));
    line("records", field(kRecordCountOffset, 4));
    line("codepage", field(kCodePageOffset, 2));
    line("langid", field(kLangIdOffset, 2));
    line("phonelength", field(kPhoneLengthOffset, 1));
    line("layout", field(kLayoutOffset, 1));
    PrintOut(out);
    return 0;
}

const TdxCommand kHeader("header", "header FILE.dat", RunHeader);

}  // namespace
