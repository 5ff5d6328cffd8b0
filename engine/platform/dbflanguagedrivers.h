#pragma once
// The language-driver bytes of dBASE and FoxPro tables, which name the code page of a table's
// texts in its header, and the Windows code pages they stand for.

// The code page of a language-driver byte; 0 for a byte that names none.
int LanguageDriverCodePage(int driver);
// The first language-driver byte that names `codePage`; 0 when there is none.
int CodePageLanguageDriver(int codePage);
