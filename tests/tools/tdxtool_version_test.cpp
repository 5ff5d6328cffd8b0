// tdxtool version: the version block of a test file with two translations, of the built
// program (made from the project version and its description), and of a file without one.

#include <gtest/gtest.h>

#include "engine/version/versionblock.h"
#include "tests/support/elfimage.h"
#include "tests/support/tempfolder.h"
#include "tests/support/toolrun.h"
#include "tests/support/versionfixture.h"

namespace {

// Builds the lines expected for one translation, where a value is its own name followed by the
// tag: "CompanyName=CompanyName en". The order of the list is the order of printing. `flagged`
// adds the two build lines, which come last.
QString ValuesOf(const QString& tag, bool flagged) {
    QString out;
    for (const char* name : {"CompanyName", "FileDescription", "FileVersion", "InternalName",
                             "LegalCopyright", "LegalTrademarks", "OriginalFilename", "ProductName",
                             "ProductVersion", "Comments"})
        out += QString("%1=%1 %2\n").arg(QLatin1String(name), tag);
    if (flagged) out += QString("PrivateBuild=PrivateBuild %1\nSpecialBuild=SpecialBuild %1\n").arg(tag);
    return out;
}

TEST(TdxtoolVersion, PrintsTheFlagsAndEveryTranslationsValues) {
    TempFolder folder;
    // The block is put into a small ELF image under the section name the reader looks for.
    folder.WriteFile("prog", ElfImage({{kVersionSectionName, TwoTranslationBlock(0x28)}}));
    const ToolRun run = RunTool({"version", folder.File("prog")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The version and flags are printed once, then each translation's heading followed by its own
    // values. The flags are padded to eight hexadecimal digits.
    EXPECT_EQ(run.out, "version=3.6.1.40\nflags=0x00000028\ntranslation=040904E4\n" + ValuesOf("en", true) +
                           "translation=041904E3\n" + ValuesOf("ру", true));
}

TEST(TdxtoolVersion, ReadsTheBuiltProgramsBlock) {
    // The project version is a string literal joined to ".0", which supplies the last part: 1.2.3
    // would become 1.2.3.0.
    const QString version = TDX_PROJECT_VERSION ".0";
    // Reads the program file itself, so it must have been built before this test runs.
    const ToolRun run = RunTool({"version", TDX_PROGRAM_FILE});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Only eight of the names are expected here; LegalTrademarks, Comments and the build lines do
    // not appear at all, not even as empty values.
    EXPECT_EQ(run.out, "version=" + version + "\nflags=0x00000000\ntranslation=040904E4\n"
                       "CompanyName=Tarvelingdex\n"
                       "FileDescription=Tarvelingdex 2007. Universal Phone Directory\n"
                       "FileVersion=" + version + "\n"
                       "InternalName=tarvelingdex\n"
                       "LegalCopyright=Copyright (C) 2007 Tarvelingdex\n"
                       "OriginalFilename=tarvelingdex\n"
                       "ProductName=Tarvelingdex 2007\n"
                       "ProductVersion=" + version + "\n");
}

// A file that is not an ELF image is no error: the answer is "none" with status 0.
TEST(TdxtoolVersion, SaysNoneForAFileWithoutBlock) {
    TempFolder folder;
    folder.WriteFile("script", "#!/bin/sh\n");
    const ToolRun run = RunTool({"version", folder.File("script")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "version=none\n");
}

}  // namespace
