#pragma once
// A main data file for the dialling-code search: Belarus (region 0) with Minsk and its district,
// Brest (with an alternative name), Bobruisk, a mobile operator passed over when codes are
// resolved, a district without codes, a village two levels down and an exchange whose interval
// lies outside its own code list, and two villages of one name; Testland (code 12) with a
// city of two codes; the global services Inmarsat and Bluesat (without codes); the countries
// Atlantis (without codes) and Brestonia. Some names begin with "+0", "00", a long number or
// hold an "&", so that a search for them shows it was read as a name.

inline constexpr char kCodesPlan[] = R"(
region 0 bits=3 codes=375
name 0 1033 "Belarus"
name 1 1033 "Republic of Belarus"
region 1 parent=0 codes=37517
name 0 1033 "Minsk"
name 0 1049 "Минск"
region 2 parent=1 codes=375172
name 0 1033 "Frunzensky"
region 3 parent=0 codes=375162
name 0 1033 "Brest"
name 1 1033 "Brest-Litovsk"
region 4 parent=0 bits=2 codes=37521
name 0 1033 "Velcom"
region 5 parent=0 codes=37522
name 0 1033 "Bobruisk"
region 6 parent=0 bits=0 codes=
name 1 1033 "Smolevichi"
name 2 1033 "district"
region 7 bits=3 codes=12
name 1 1033 "Testland"
region 8 parent=7 codes=1234,1239
name 0 1033 "Twin City"
region 9 bits=0 codes=870
name 1 1033 "+0 Sat"
name 2 1033 "Inmarsat" indexed
region 10 bits=0 codes=
name 1 1033 "00 Bluesat"
name 2 1033 "Bluesat" indexed
region 11 bits=3 codes=
name 0 1033 "99999999999 Atlantis"
name 0 1049 "A&B Atlantis"
name 1 1033 "Atlantis"
region 12 bits=3 codes=3
name 1 1033 "Brestonia"
region 13 parent=2 codes=3751729
name 0 1033 "Uruchye"
region 14 parent=0 codes=3759
name 0 1033 "Old Exchange"
region 15 parent=1 codes=
name 0 1033 "Zarechye"
region 16 parent=3 codes=
name 0 1033 "Zarechye"
interval 1234 1234 1234 8 2
interval 1239 1239 1239 8 2
interval 375162 375162 375162 3 3
interval 37517 375170 375171 1 3
interval 375172 375172 375172 2 3
interval 37517 375173 375179 1 3
interval 37521 37521 37521 4 3
interval 37522 37522 37522 5 3
interval 37523 37523 37523 14 3
interval 870 870 870 9 3
)";
