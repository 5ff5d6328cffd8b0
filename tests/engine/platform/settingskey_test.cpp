/*
 * Writes values under settings keys, flushes them and checks what newly made SettingsKey objects
 * find.
 */
#include "engine/platform/settingskey.h"

#include <gtest/gtest.h>

#include "tests/support/tempfolder.h"

TEST(SettingsKey, KeyExistsOnlyOnceItOrAKeyBelowHoldsAValue) {
    IsolatedProgram program;
    SettingsKey root(kTarvelingdexKey);
    EXPECT_FALSE(root.Exists());
    SettingsKey layout(kLayoutKey);
    layout.Write("Left", 10);
    // The checks below use new objects for the same keys, so the value is flushed before they look
    // for it.
    layout.Flush();
    EXPECT_TRUE(SettingsKey(kLayoutKey).Exists());
    EXPECT_TRUE(SettingsKey(kTarvelingdexKey).Exists());
    // A value below makes the upper key exist but does not show up among that key's own values.
    EXPECT_FALSE(SettingsKey(kTarvelingdexKey).HasValue("Left"));
}

TEST(SettingsKey, ReadIntegerAnswersNothingForMissingOrUnreadableValues) {
    IsolatedProgram program;
    SettingsKey key(kTarvelingdexKey);
    key.Write("Number", 1049);
    key.Write("Text", "not a number");
    key.Flush();
    SettingsKey reread(kTarvelingdexKey);
    EXPECT_EQ(reread.ReadInteger("Number"), 1049);
    EXPECT_EQ(reread.ReadInteger("Text"), std::nullopt);
    EXPECT_EQ(reread.ReadInteger("Missing"), std::nullopt);
}
