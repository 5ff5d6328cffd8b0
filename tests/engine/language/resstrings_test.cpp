/*
 * Checks that a numbered string is sought in the hook first and then in the built-in table, whose
 * numbers must rise strictly.
 */
#include "engine/language/resstrings.h"

#include <gtest/gtest.h>

TEST(ResStrings, HookIsAskedFirstAndBuiltInTextIsTheFallback) {
    EXPECT_EQ(ResStr(64415), "Loading %s");
    SetResStringHook([](int id, QString& text) {
        if (id != 64610) return false;
        text = QStringLiteral("Ошибка");
        return true;
    });
    EXPECT_EQ(ResStr(64610), QStringLiteral("Ошибка"));
    EXPECT_EQ(ResStr(64415), "Loading %s");
    // The hook outlives the test unless removed here.
    SetResStringHook(nullptr);
    EXPECT_EQ(ResStr(64610), "Error");
    EXPECT_EQ(ResStr(1), QString());
}

TEST(ResStrings, BuiltInTableIsSortedWithoutDuplicates) {
    const auto table = BuiltInStringTable();
    for (size_t i = 1; i < table.size(); ++i) EXPECT_LT(table[i - 1].id, table[i].id);
}
