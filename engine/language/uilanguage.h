#pragma once
// The language of the user interface. At start the language the user chose (or, when automatic,
// the first of the user's and the system's languages that has a language file) is loaded, and
// every numbered string is asked of its language file first, the built-in English text being
// the fallback. Language ids: 0 automatic, 1033 the built-in English, otherwise the decimal id
// that names a language folder beside the program. Everything here runs on the user-interface
// thread.

#include <QString>

inline constexpr int kAutomaticLanguage = 0;
inline constexpr int kEnglishLanguage = 1033;

// The language file of `langId`: <program folder>/<id>/tarvelingdex.mui. The language menu
// opens the other languages' files with LanguageBundle to show their flags.
QString LanguageFilePath(int langId);

// The language the user chose: 0 automatic, 1033 English, otherwise a language id.
int ConfiguredLanguage();

// Takes the user's and the system's languages from the platform for the choice.
void InitUILanguageApi();
// Sets the configured language from the setting `UILanguage` under "\Software\Tarvelingdex":
// 1033 when the key does not exist (the first start); 0 when the value is missing or is not a
// whole number.
void ReadUILanguage();
// Decides and loads the language: 1033 loads nothing; otherwise the configured language, then
// (while nothing is loaded) the user's interface language, locale and language and the
// system's, in that order; 1033 when none of them has a language file that loads.
void ChooseLanguage();
// Loads the language file of `langId` when it exists. A file that cannot be loaded leaves no
// file loaded and no language in effect.
void TryLoadLanguage(int langId);
// Releases the loaded language file, makes `langId` the configured language and chooses again.
// It stores nothing: the caller writes `UILanguage` and refreshes the windows.
void SetLanguage(int langId);
// The language in effect: that of the loaded language file, 1033 when none is loaded.
int GetCurrentLanguage();

// The hook for numbered strings: the translation of string `id` in the loaded language file
// (numbers 65440 to 65535 are stored 2000 lower there), at most 4095 characters. False, leaving
// `value` untouched, when no file is loaded or `id` is not a string number; false too when the
// file lacks the string or it is empty there, and the built-in text is shown.
bool MUILoadResString(int id, QString& value);

// Runs before any string is shown: chooses and loads the language and installs the hook.
void StartUILanguage();
// Releases the language file at the end of the program.
void StopUILanguage();
