/*
 * Holds the fixed list that ties a code page number to its ICU converter, description, family and
 * web charset, and hands it out read-only. The rows must stay in ascending number without
 * duplicates, because codepages.cpp finds them by binary search and a misplaced row could make a
 * listed page look unknown. A row does not promise that ICU can open its converter; codepages.cpp
 * learns that by trying. The family is more than a label: OpenConverter sets its own default
 * character for every family but 1200, so a wrong family also changes the exported bytes.
 */
#include "engine/platform/codepage_table.h"

namespace {

// Families follow the Windows grouping: the Windows (ANSI) code page of a script, 1200 for the
// Unicode forms, and the code page itself for the East Asian and Thai ones.
constexpr CodePageEntry kCodePages[] = {
    {437, "ibm-437", u"OEM United States", 1252, "IBM437"},
    {720, "ibm-720", u"Arabic (DOS)", 1256, "DOS-720"},
    {737, "ibm-737", u"Greek (DOS)", 1253, "ibm737"},
    {775, "ibm-775", u"Baltic (DOS)", 1257, "ibm775"},
    {850, "ibm-850", u"Western European (DOS)", 1252, "ibm850"},
    {852, "ibm-852", u"Central European (DOS)", 1250, "ibm852"},
    {855, "ibm-855", u"OEM Cyrillic", 1251, "IBM855"},
    {857, "ibm-857", u"Turkish (DOS)", 1254, "ibm857"},
    {858, "ibm-858", u"OEM Multilingual Latin I", 1252, "IBM00858"},
    {860, "ibm-860", u"Portuguese (DOS)", 1252, "IBM860"},
    {861, "ibm-861", u"Icelandic (DOS)", 1252, "ibm861"},
    {862, "ibm-862", u"Hebrew (DOS)", 1255, "DOS-862"},
    {863, "ibm-863", u"French Canadian (DOS)", 1252, "IBM863"},
    {864, "ibm-864", u"Arabic (864)", 1256, "IBM864"},
    {865, "ibm-865", u"Nordic (DOS)", 1252, "IBM865"},
    {866, "ibm-866", u"Cyrillic (DOS)", 1251, "cp866"},
    {869, "ibm-869", u"Greek, Modern (DOS)", 1253, "ibm869"},
    {874, "windows-874", u"Thai (Windows)", 874, "windows-874"},
    {932, "windows-932", u"Japanese (Shift-JIS)", 932, "shift_jis"},
    {936, "windows-936", u"Chinese Simplified (GB2312)", 936, "gb2312"},
    {949, "windows-949", u"Korean", 949, "ks_c_5601-1987"},
    {950, "windows-950", u"Chinese Traditional (Big5)", 950, "big5"},
    {1200, "UTF-16LE", u"Unicode", 1200, "utf-16"},
    {1201, "UTF-16BE", u"Unicode (Big-Endian)", 1200, "utf-16BE"},
    {1250, "windows-1250", u"Central European (Windows)", 1250, "windows-1250"},
    {1251, "windows-1251", u"Cyrillic (Windows)", 1251, "windows-1251"},
    {1252, "windows-1252", u"Western European (Windows)", 1252, "windows-1252"},
    {1253, "windows-1253", u"Greek (Windows)", 1253, "windows-1253"},
    {1254, "windows-1254", u"Turkish (Windows)", 1254, "windows-1254"},
    {1255, "windows-1255", u"Hebrew (Windows)", 1255, "windows-1255"},
    {1256, "windows-1256", u"Arabic (Windows)", 1256, "windows-1256"},
    {1257, "windows-1257", u"Baltic (Windows)", 1257, "windows-1257"},
    {1258, "windows-1258", u"Vietnamese (Windows)", 1258, "windows-1258"},
    {10000, "macintosh", u"Western European (Mac)", 1252, "macintosh"},
    {10007, "x-mac-cyrillic", u"Cyrillic (Mac)", 1251, "x-mac-cyrillic"},
    {10029, "x-mac-centraleurroman", u"Central European (Mac)", 1250, "x-mac-ce"},
    {20127, "US-ASCII", u"US-ASCII", 1252, "us-ascii"},
    {20866, "KOI8-R", u"Cyrillic (KOI8-R)", 1251, "koi8-r"},
    {21866, "KOI8-U", u"Cyrillic (KOI8-U)", 1251, "koi8-u"},
    {28591, "ISO-8859-1", u"Western European (ISO)", 1252, "iso-8859-1"},
    {28592, "ISO-8859-2", u"Central European (ISO)", 1250, "iso-8859-2"},
    {28593, "ISO-8859-3", u"Latin 3 (ISO)", 1254, "iso-8859-3"},
    {28594, "ISO-8859-4", u"Baltic (ISO)", 1257, "iso-8859-4"},
    {28595, "ISO-8859-5", u"Cyrillic (ISO)", 1251, "iso-8859-5"},
    {28596, "ISO-8859-6", u"Arabic (ISO)", 1256, "iso-8859-6"},
    {28597, "ISO-8859-7", u"Greek (ISO)", 1253, "iso-8859-7"},
    {28598, "ISO-8859-8", u"Hebrew (ISO-Visual)", 1255, "iso-8859-8"},
    {28599, "ISO-8859-9", u"Turkish (ISO)", 1254, "iso-8859-9"},
    {28603, "ISO-8859-13", u"Estonian (ISO)", 1257, "iso-8859-13"},
    {28605, "ISO-8859-15", u"Latin 9 (ISO)", 1252, "iso-8859-15"},
    {51932, "EUC-JP", u"Japanese (EUC)", 932, "euc-jp"},
    {51949, "EUC-KR", u"Korean (EUC)", 949, "euc-kr"},
    {54936, "GB18030", u"Chinese Simplified (GB18030)", 936, "GB18030"},
    {65001, "UTF-8", u"Unicode (UTF-8)", 1200, "utf-8"},
};

}  // namespace

// The span points into a constant array that lasts as long as the program, so callers may keep the
// span or a pointer to a row without copying. A search by lower bound can stop on a neighbour: 866
// finds its own row, but 867 stops at 869, so the caller still has to compare the number. The
// names and descriptions are null-terminated literals, which is why they can be turned into
// QString without a length.
std::span<const CodePageEntry> CodePageTable() {
    return kCodePages;
}
