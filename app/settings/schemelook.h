#pragma once
// The looks of the colour schemes: a palette and a style sheet of our own for each of
// "Office2007Blue", "Office2007Silver", "Office2007Black", "Office2007Green" and
// "Office2007Pink".

#include <QString>

class QWidget;

// Gives the application, `window` and the windows it owns the palette and the style sheet of scheme `name`;
// a name that is none of the five gives the blue one.
void ApplySchemeLook(QWidget& window, const QString& name);
