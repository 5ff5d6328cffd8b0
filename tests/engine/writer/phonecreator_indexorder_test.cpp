// The name and address indexes order the records by all ten stored values of their key order,
// also when the key is wider than the 64 bits the writer sorts by first.

#include <gtest/gtest.h>

#include "engine/datafile/datafilev2.h"
#include "tests/support/directoryfixture.h"
#include "tests/support/tempfolder.h"

namespace {

// Building (25 bits), apartment (30 bits) and 70 first names (7 bits) with one-entry last names
// and towns fill the first 64 bits of the name key up to the apartment, so the apartment letter
// and the phone decide beyond them; in the address key the last bit of the first name and the
// phone lie beyond. The entries that share a first name differ only there.
std::vector<TPhoneItem> WideKeyItems() {
    constexpr std::int32_t kBuilding = 1 << 24;
    constexpr std::int32_t kFlat = 1 << 29;
    std::vector<TPhoneItem> items;
    for (std::uint32_t n = 0; n < 70; ++n) {
        items.push_back(Item(1099 - n, "Ли", QString("Имя%1").arg(n), {}, "Ейск", {}, kBuilding, {},
                             kFlat, {}));
    }
    for (std::uint32_t n = 0; n < 30; ++n) {
        items.push_back(Item(1000 + n, "Ли", "Имя0", {}, "Ейск", {}, kBuilding, {}, kFlat,
                             n % 2 ? "А" : QString()));
    }
    return items;
}

TEST(PhoneCreatorIndexOrder, SortsByTheWholeKeyBeyondItsFirst64Bits) {
    TempFolder folder;
    const QString path = folder.File("wide.dat");
    WriteDirectory(path, WideKeyItems(), CreatorOptions{4, 1251, 1049, true, false});
    TDataFileV2 file(path);
    file.EnsureLoaded();
    file.Open();
    ASSERT_GT(file.TotalBits(), 64);
    ASSERT_TRUE(file.HasStoredOrder(soNameIndex) && file.HasStoredOrder(soAddressIndex));
    ExpectIndexOrder(file, soNameIndex);
    ExpectIndexOrder(file, soAddressIndex);
    file.Close();
}

}  // namespace
