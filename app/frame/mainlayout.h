#pragma once
// Builds the parts of the main window that its form cannot hold: the ribbon with its fields,
// the application menu, the quick access bar, the popup menus, the status bar and the screen
// tips. Where each command appears is a table; the commands themselves are the form's actions.

class TfrmMain;

void BuildMainLayout(TfrmMain& window);
// Draws the column presets' images in the window's text colour, as the colour scheme has it.
void SetColumnsImages(TfrmMain& window);
