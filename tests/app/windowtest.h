#pragma once
// What the window tests share: the one application object of the test program, a test
// language in which every numbered string differs from English, and the handling of modal
// windows from inside their own event loop.

#include <QString>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QMenu;

// A main data file of one country and no directory: enough for a main window to start.
inline constexpr char kOneCountryPlan[] = R"(
region 0 codes=375
name 0 1033 "Belarus"
interval 375 375 375 0 3
)";

// While installed, string n reads "[n]" followed by its English text.
class TestLanguage {
public:
    TestLanguage();
    ~TestLanguage();
    static QString Text(int id);
    // Whether `text` is a string of the test language.
    static bool IsTranslated(const QString& text);
};

// Whether the command keeps the caption of its design in every language: the English button,
// the buttons that show only their glyphs, the save list, the Delete key and the tab menu's
// items, which take their captions when the menu opens.
bool KeepsItsDesignCaption(const QString& command);

// Runs `action` on the modal window that the code run next opens, once it shows.
void WhenModal(std::function<void(QWidget* modal)> action);

// Runs `action` on the popup menu that the code run next opens, once it shows.
void WhenPopupMenu(std::function<void(QMenu* menu)> action);

// The button of `window` whose modal result is `result`, or nullptr.
QAbstractButton* ButtonWithResult(QWidget* window, int result);

// Lets posted events run.
void ProcessEvents();
