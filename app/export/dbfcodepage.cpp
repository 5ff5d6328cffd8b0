/*
 * Finds a table's code-page marks: the header byte by binary search in a constant list, the side
 * file's text from the number itself.
 */
#include "app/export/dbfcodepage.h"

#include <algorithm>
#include <iterator>

#include "engine/platform/codepages.h"

namespace {

struct LanguageDriver {
    int codePage;
    int driver;
};

// One driver per code page, in ascending code page.
constexpr LanguageDriver kLanguageDrivers[] = {
    {437, 0x01},   {737, 0x6A},   {850, 0x02},   {852, 0x64},   {857, 0x6B},   {860, 0x24},
    {861, 0x67},   {863, 0x6C},   {865, 0x66},   {866, 0x65},   {874, 0x7C},   {932, 0x7B},
    {936, 0x7A},   {949, 0x79},   {950, 0x78},   {1250, 0xC8},  {1251, 0xC9},  {1252, 0x03},
    {1253, 0xCB},  {1254, 0xCA},  {1255, 0x7D},  {1256, 0x7E},  {1257, 0xCC},  {10000, 0x04},
    {10007, 0x96}, {10029, 0x97},
};

}  // namespace

int DbfLanguageDriver(int codePage) {
    const auto it = std::lower_bound(
        std::begin(kLanguageDrivers), std::end(kLanguageDrivers), codePage,
        [](const LanguageDriver& entry, int number) { return entry.codePage < number; });
    // The search stops at the first entry not below the number, so 851 lands on 852; the second
    // comparison turns such a near miss into 0.
    return it != std::end(kLanguageDrivers) && it->codePage == codePage ? it->driver : 0;
}

QByteArray DbfCodePageName(int codePage) {
    return codePage == kCodePageUtf8 ? QByteArray("UTF-8") : QByteArray::number(codePage);
}
