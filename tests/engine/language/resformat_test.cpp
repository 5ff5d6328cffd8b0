/*
 * Checks that message patterns are filled from a list of arguments, left to right. A table of
 * cases runs through one parameterized test, and a last test formats a string chosen by its number
 * instead of by its pattern.
 */
#include "engine/language/resformat.h"

#include <gtest/gtest.h>

#include "tests/support/caseprinting.h"

namespace {

struct FormatCase {
    const char* pattern;
    QVariantList args;
    const char* expected;
};

// GoogleTest finds this by argument lookup and uses it to describe a failing case, so it must stay
// in the namespace of `FormatCase`.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << QuotedText(QString::fromUtf8(c.pattern)) << " with (";
    for (qsizetype i = 0; i < c.args.size(); ++i) *os << (i ? ", " : "") << QuotedText(c.args[i].toString());
    *os << ") gives " << QuotedText(QString::fromUtf8(c.expected));
}

class FormatMessageCases : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatMessageCases, FillsPlaceholdersInOrder) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatMessage(QString::fromUtf8(c.pattern), c.args), QString::fromUtf8(c.expected));
}

// In `File %starvelingdex.dat` the placeholder ends at the `s`, so the rest of the word is plain
// text right after the folder. The zero case shows that 0 counts as an argument and is printed,
// unlike a missing one.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatMessageCases,
    testing::Values(FormatCase{"Loading %s", {"3852.dat"}, "Loading 3852.dat"},
                    FormatCase{"Range: %d — %d", {100, 200}, "Range: 100 — 200"},
                    FormatCase{"%d phones found", {QVariant(0)}, "0 phones found"},
                    FormatCase{"100%% done", {}, "100% done"},
                    FormatCase{"File %starvelingdex.dat", {"/p/Data/"}, "File /p/Data/tarvelingdex.dat"},
                    // Too few arguments, unknown letters and a trailing percent stay as written.
                    FormatCase{"%d of %d", {7}, "7 of %d"},
                    FormatCase{"%x and %", {1}, "%x and %"},
                    // An argument holding a placeholder is not filled again.
                    FormatCase{"%s|%s", {"%s", "b"}, "%s|b"}));

TEST(ResFormat, FormatsNumberedString) {
    EXPECT_EQ(ResFormat(64384, {1, 2}), QString::fromUtf8("Range: 1 — 2"));
}

}  // namespace
