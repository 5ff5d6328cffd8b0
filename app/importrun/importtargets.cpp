/*
 * Gives the targets their captions and checks that a field map suffices for an import.
 */
#include "app/importrun/importtargets.h"

#include "engine/language/resstrings.h"

namespace {

// Indexed by TImportTarget, so the order must follow the enum.
constexpr std::array<int, kImportTargetCount> kTargetCaptions = {
    64273, 64274, 64275, 64276, 64277, 64278, 64279, 64280,
    64281, 64282, 64283, 64284, 64285, 64286, 64287, 64256,
};

}  // namespace

TFieldMap EmptyFieldMap() {
    TFieldMap map;
    // A zero-filled map would assign the source's first field to every target.
    map.fill(kNoField);
    return map;
}

QString ImportTargetCaption(int target) { return ResStr(kTargetCaptions.at(static_cast<std::size_t>(target))); }

QString FieldMapProblem(const TFieldMap& map) {
    constexpr int kPhoneMissing = 64303, kNameMissing = 64272;
    // One problem is reported at a time, the phone first.
    if (map[itPhone] == kNoField) return ResStr(kPhoneMissing);
    // A first or middle name alone is not enough.
    const bool named = map[itFullName] != kNoField || map[itFullNameOrOrganization] != kNoField ||
                       map[itOrganization] != kNoField || map[itLastName] != kNoField;
    return named ? QString() : ResStr(kNameMissing);
}
