#pragma once
// The main window's settings between runs, under "\Software\Tarvelingdex" and its key
// "\Software\Tarvelingdex\Layout":
//
// | value            | key    | kind    | holds                                    | absent or unreadable       |
// |------------------|--------|---------|------------------------------------------|----------------------------|
// | FontResults      | main   | text    | font text (app/settings/fonttext.h)      | the icon-title font        |
// | FontInfo         | main   | text    | font text                                | absent: the pane's address |
// |                  |        |         |                                          | style; unreadable: icon    |
// | FontCorrections  | main   | text    | font text                                | the icon-title font        |
// | Theme            | main   | integer | colour scheme 0..5                       | 0                          |
// | LastCity         | main   | text    | file name of the first file of the       | empty                      |
// |                  |        |         | directory current at exit                |                            |
// | Version          | main   | text    | the program's version, never read        |                            |
// | UILanguage       | main   | integer | written by the language switch           | (the language module)      |
// | Left, Top,       | Layout | integer | the window's place and size at exit      | design place and size      |
// | Width, Height    |        |         |                                          |                            |
// | Maximized        | Layout | integer | 1 when maximized at exit, else 0         | not maximized              |
// | Docking          | Layout | bytes   | the docks' layout (QMainWindow state)    | design layout              |
// | VisibleColumns   | Layout | text    | 13 characters "0"/"1", the columns 1..13 | the column defaults        |
// |                  |        |         | that new results tabs show               |                            |
//
// VisibleColumns is read from the main key when the layout key is not there.

class TfrmMain;

// Applies the settings to the window, before its directories are discovered. Without the main
// key (the first start) nothing is read or applied. A layout value that is missing or unreadable
// ends the layout step there, silently.
void LoadSettings(TfrmMain& window);
// Stores the settings as the window closes.
void SaveSettings(TfrmMain& window);
