#pragma once
// The readable plan of a main data file, from which tools/builders/maindatawriter.h builds the
// file. One statement per line; "#" begins a comment line; blank lines are ignored.
//
//   layout [code-width=N] [number-width=N] [padding=blank|nul]
//       Widths of the interval texts (by default the longest code and the longest range end)
//       and the byte they are padded with (by default blank). At most once.
//   region ID [parent=ID] [bits=B,B...] [included=ID,ID...] [codes=CODE,CODE...] [reserved=N]
//       Regions come in id order from 0. bits are flag bit numbers 0..7; included-into ids may
//       be -1 (kept as such); codes are digit strings (codes= alone: an empty code list).
//   name KIND LANGID "TEXT" [indexed|unindexed]
//       A name of the region above: kind 0 name, 1 alternative name, 2 qualifier. Names of
//       kinds 0 and 1 are entered into the name-to-region index unless marked unindexed;
//       qualifiers only when marked indexed. In TEXT, \" and \\ stand for " and \.
//   top ID ID...
//       The top-level table; by default every region without a parent, in id order.
//   interval CODE FROM TO REGION COUNTRY-CODE-LENGTH
//       Digit strings; FROM and TO begin with CODE; the first COUNTRY-CODE-LENGTH digits of
//       CODE are the country code. Intervals come in ascending order, each above the one before
//       (no number lies in both).
//
// Identical name texts share one entry of the names table.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

struct PlanName {
    std::uint8_t Kind = 0;
    std::uint16_t LangId = 0;
    QString Text;
    bool Indexed = true;
};

struct PlanRegion {
    int Line = 0;
    std::uint8_t Flags = 0;
    std::int32_t ParentId = -1;
    std::uint8_t Reserved = 0;
    std::vector<std::int32_t> IncludedIn;
    std::vector<PlanName> Names;
    QByteArray Codes;
};

struct PlanInterval {
    int Line = 0;
    QByteArray Code;
    QByteArray RangeFrom;
    QByteArray RangeTo;
    std::int32_t RegionId = 0;
    std::uint8_t CountryCodeLength = 0;
};

struct MainDataPlan {
    std::uint8_t CodeWidth = 0;
    std::uint8_t NumberWidth = 0;
    char Padding = ' ';
    std::vector<PlanRegion> Regions;       // region k has id k
    std::vector<std::int32_t> TopRegions;
    std::vector<PlanInterval> Intervals;
};

// Reads and checks a plan; a plan that breaks the rules above raises InvalidValueError naming
// `planName` and the line.
MainDataPlan ReadMainDataPlan(const QString& text, const QString& planName);
