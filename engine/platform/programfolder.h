#pragma once
// The folder of the running program, from which the data folders and the language folders
// beside the program are formed. Tests point it at a folder of their own.

#include <QString>

// The program folder with a trailing "/".
QString ProgramFolder();

// Makes `folder` the program folder (a trailing "/" is added when missing); an empty text
// returns to the folder of the running program.
void SetProgramFolder(const QString& folder);

// The program's file name, which names its language files ("tarvelingdex.mui").
inline constexpr char kProgramFileName[] = "tarvelingdex";
