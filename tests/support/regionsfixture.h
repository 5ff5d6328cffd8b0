#pragma once
// A program folder of a few installed directories for the tests of regions and discovery.

#include "tests/support/tempfolder.h"

// Barnaul (region 2) lies in Altai Krai (1) in Russia (0) and is also included into Siberia (3),
// which lies in Russia too: Russia is reached along two paths. Tomsk (4) shows its qualifier;
// Closed town (5) has nothing but a qualifier; Novosibirsk (6) has an alternative name and a
// qualifier it does not show. Kazakhstan (7) and Almaty (8) have no directory.
extern const char kRussiaPlan[];

// Into the program folder's Data: "3852.dat" (6 digits: 123456 Ivanov, 234567 Petrov),
// "3852.8.dat" (7 digits: 1234567 Ivanov) and "3822.dat" (6 digits: 345678 Ivanov, 456789
// Sidorov on Lenina), and two files that name no region, "notes.dat" and "3852.txt".
void InstallRussianDirectories(const TempFolder& program);
