/*
 * Keeps one array of captions, indexed by target number, and fills it from either of two sources:
 * the fixed design texts or ImportTargetCaption. Both loops overwrite every slot in place, so
 * whichever ran last decides what a reader of the array sees.
 */
#include "app/import/importmodule.h"

std::array<QString, kImportTargetCount> ImportTargets;

namespace {

// The design texts, until a wizard takes the captions of the language in effect.
constexpr const char16_t* kDesignTexts[kImportTargetCount] = {
    u"Номер телефона",     u"ФИО",                 u"ФИО или организация", u"Организация",
    u"Фамилия или организация", u"Имя",            u"Отчество",            u"Населённый пункт",
    u"Улица",              u"Дом (полностью)",     u"Дом (номер)",         u"Дом (корпус)",
    u"Дом (литера)",       u"Квартира (полностью)", u"Квартира (номер)",   u"Квартира (дополнение)",
};

}  // namespace

void StartImportModule() {
    for (int target = 0; target < kImportTargetCount; ++target)
        ImportTargets[target] = QString::fromUtf16(kDesignTexts[target]);
}

// The array keeps its sixteen slots and each becomes a null string, so indexing stays valid
// afterwards.
void FinishImportModule() { ImportTargets.fill(QString()); }

void LoadImportTargets() {
    for (int target = 0; target < kImportTargetCount; ++target) ImportTargets[target] = ImportTargetCaption(target);
}
