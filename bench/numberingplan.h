#pragma once
// A generated numbering plan for the dialling-code benchmarks: Russia (country code 7), Belarus
// (375) and Kazakhstan (7 again), each with provinces without codes of their own, districts with
// area codes and towns with longer codes, about 7 000 regions with made-up Russian place names.
// It is the text of a main data plan (tools/builders/maindataplan.h), fixed by its seed.

#include <QString>

struct NumberingPlan {
    QString PlanText;
    int RegionCount = 0;
    // A code prefix shared by the most districts (each of them one row of its search).
    QString WidestCode;
    // The first syllable most place names share, capitalised.
    QString CommonNamePrefix;
};

NumberingPlan GenerateNumberingPlan();
