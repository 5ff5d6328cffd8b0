#pragma once
// The code page a DBF table names for its texts, from what shapelib reports of it: the text of
// its code-page side file (".cpg": "1251", "CP1251", "ANSI 1251", "UTF-8", ...) or its
// language-driver byte ("LDID/201"). 0 when it names none, or one this machine cannot convert;
// the byte 0 (unmarked) names none.

int DbfNamedCodePage(const char* shapelibCodePage);
