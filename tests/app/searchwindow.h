#pragma once
// A main window over a program folder built for the search tests: Belarus with the directories
// of Minsk (names and addresses), Brest (numbers only) and Zhodino (which hides its parent in
// paths), and Kazakhstan, whose Almaty has a code but no directory.

#include <QString>
#include <functional>
#include <memory>

class QAction;

#include "app/frame/mainform.h"
#include "tests/support/maindatafixture.h"

inline constexpr char kSearchPlan[] = R"(
region 0 bits=3 codes=375
name 0 1033 "Belarus"
region 1 parent=0 codes=37517
name 0 1033 "Minsk"
region 2 parent=0 codes=375162
name 0 1033 "Brest"
region 3 parent=0 bits=1 codes=375159
name 0 1033 "Zhodino"
region 4 bits=3 codes=7
name 0 1033 "Kazakhstan"
region 5 parent=4 codes=7727
name 0 1033 "Almaty"
interval 375 3750 3750 0 3
interval 375159 375159 375159 3 3
interval 375162 375162 375162 2 3
interval 37517 37517 37517 1 3
interval 7727 7727 7727 5 1
)";

// Writes Minsk's 37517.dat (three seven-digit entries: 1234567 Ivanov Ivan, 2345678 Petrov Petr,
// 3456789 Ivanova Anna, all in Minsk on Lenina or Mira) and Brest's 375162.dat (123456 and 234567,
// numbers only) into the program folder's Data.
void WriteMinskAndBrest(const TempFolder& folder);

// Clicks the button of `command` in its ribbon group.
void ClickInRibbon(TfrmMain& window, QAction* command);

class SearchWindow {
public:
    // `beforeWindow` adds to the program folder before the main window is created.
    explicit SearchWindow(const std::function<void(const TempFolder&)>& beforeWindow = {});
    ~SearchWindow();

    TfrmMain& Window() { return *window_; }
    // The RegionCache index of the region with that id; -1 when it is not there.
    static int IndexOfRegion(int id);
    // Focuses the region's row and presses Enter in the tree.
    void ChooseByEnter(int record);
    // Opens the drop-down and clicks the region's row.
    void ChooseByClick(int record);
    // Opens the drop-down, types the start of a region's name and presses Enter.
    void ChooseByTyping(const QString& name);
    // Types `text` into a query edit.
    void Type(const char* edit, const QString& text);
    // Clicks the button of `command` in its ribbon group.
    void ClickInRibbon(QAction* command);
    // Opens the application menu and clicks recent query `row` of its pane.
    void ClickRecentQuery(int row);
    // The title and text of the balloon that shows.
    QString BalloonTitle() const;
    QString BalloonText() const;

    static constexpr int kMinsk = 1, kBrest = 2, kZhodino = 3, kBelarus = 0;

private:
    ScopedMainData data_{kSearchPlan};
    std::unique_ptr<TfrmMain> window_;
};
