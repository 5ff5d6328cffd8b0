/*
 * Holds a small region plan and installs directories to go with it. The plan's codes and the file
 * names belong together: "3852" is the code of region 2 and "3822" that of region 4, so a change
 * to either side must be made in both.
 */
#include "tests/support/regionsfixture.h"

#include "tests/support/directoryfixture.h"

const char kRussiaPlan[] = R"(
region 0 bits=3 codes=3
name 0 1033 "Russia"
region 1 parent=0 codes=385
name 0 1033 "Altai Krai"
region 2 parent=1 included=3 codes=3852
name 0 1033 "Barnaul"
region 3 parent=0
name 0 1033 "Siberia"
region 4 parent=0 bits=0 codes=3822
name 0 1033 "Tomsk"
name 2 1033 "city"
region 5 parent=0 bits=0
name 2 1033 "Closed town"
region 6 parent=0
name 1 1033 "Novosibirsk region"
name 2 1033 "oblast"
region 7 bits=3
name 0 1033 "Kazakhstan"
region 8 parent=7 codes=7727
name 0 1033 "Almaty"
name 0 1049 "Алматы"
interval 3822 3822000 3822999 4 1
interval 3852 3852000000 3852999999 2 1
interval 7727 7727 7727 8 1
)";

namespace {

// Only the digit count varies; the other options keep their defaults. Phones must fit it: 1234567
// needs 7 digits.
void Install(const TempFolder& program, const QString& name, const std::vector<TPhoneItem>& items,
             std::uint8_t digits) {
    CreatorOptions options;
    options.digits = digits;
    WriteDirectory(program.File("Data/" + name), items, options);
}

}  // namespace

void InstallRussianDirectories(const TempFolder& program) {
    Install(program, "3852.dat", {Item(123456, "Ivanov"), Item(234567, "Petrov")}, 6);
    // A second directory for the same code 3852, told apart by the ".8" and by its longer phones.
    Install(program, "3852.8.dat", {Item(1234567, "Ivanov")}, 7);
    Install(program, "3822.dat", {Item(345678, "Ivanov"), Item(456789, "Sidorov", {}, {}, {}, "Lenina")}, 6);
    program.WriteFile("Data/notes.dat", "not a directory");
    program.WriteFile("Data/3852.txt", "not a directory either");
}
