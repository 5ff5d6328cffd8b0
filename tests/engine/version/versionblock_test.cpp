// The version block's layout: a tiny block checked byte for byte, its values found by their
// paths, and a block whose nodes overrun their parent refused.

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/version/versionblock.h"

namespace {

// Version 1.2.3.4 with one translation (0409, 04B0) holding A = "b".
QByteArray TinyBlock() {
    VS_FIXEDFILEINFO fixed{};
    fixed.dwSignature = VS_FFI_SIGNATURE;
    fixed.dwStrucVersion = VS_FFI_STRUCVERSION;
    fixed.dwFileVersionMS = 0x00010002;
    fixed.dwFileVersionLS = 0x00030004;
    return BuildVersionBlock(fixed, {{0x0409, 0x04B0, {{"A", "b"}}}});
}

TEST(VersionBlock, IsLaidOutNodeByNodeAlignedToFourBytes) {
    const QByteArray golden = QByteArray::fromHex(
        // VS_VERSION_INFO: length 236, a 52-byte binary value, the key and its padding
        "ec0034000000"
        "560053005f00560045005200530049004f004e005f0049004e0046004f000000"
        "0000"
        // the fixed part: signature, structure version, file version 1.2.3.4, the rest 0
        "bd04effe000001000200010004000300"
        "000000000000000000000000000000000000000000000000000000000000000000000000"
        // StringFileInfo: 76 bytes of text nodes
        "4c0000000100"
        "53007400720069006e006700460069006c00650049006e0066006f000000"
        // its table "040904B0": 40 bytes
        "280000000100"
        "300034003000390030003400420030000000"
        // A = "b": 16 bytes, a value of 2 characters, padded after the key
        "1000020001004100000000006200"
        "0000"
        // VarFileInfo: 68 bytes, then Translation: 36 bytes with 4 binary bytes
        "440000000100"
        "560061007200460069006c00650049006e0066006f0000000000"
        "240004000000"
        "5400720061006e0073006c006100740069006f006e0000000000"
        "0904b004");
    EXPECT_EQ(TinyBlock().toHex(), golden.toHex());
}

TEST(VersionBlock, FindsValuesByTheirPathsIgnoringCase) {
    const QByteArray bytes = TinyBlock();
    const TVersionBlock block(bytes, "tiny");
    EXPECT_EQ(block.QueryValue("\\")->size(), 52);
    EXPECT_EQ(block.QueryText("\\StringFileInfo\\040904b0\\a"), QString("b"));
    EXPECT_EQ(block.QueryValue("\\VarFileInfo\\Translation")->toByteArray().toHex(), "0904b004");
    EXPECT_FALSE(block.QueryValue("\\StringFileInfo\\040904B0\\Comments"));
    EXPECT_FALSE(block.QueryText("\\VarFileInfo\\Missing"));
}

TEST(VersionBlock, RefusesANodeThatOverrunsItsParent) {
    QByteArray bytes = TinyBlock();
    bytes[92] = char(0xF0);  // StringFileInfo's length, past the root
    try {
        TVersionBlock block(bytes, "tiny");
        FAIL() << "read";
    } catch (const CorruptFileError& e) {
        EXPECT_EQ(e.Message(), "tiny: version block node at offset 0x5c: a node of 240 bytes does not fit in "
                               "the 144 bytes of its parent");
    }
}

}  // namespace
