// The road of one search: key filters, the query from the edits, every branch of the search with
// its message, the results tab it opens, and the recent queries.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include "app/search/directorytree.h"
#include "app/search/queryfields.h"
#include "app/search/querysearch.h"
#include "app/results/resultsform.h"
#include "app/widgets/command.h"
#include "app/widgets/ribbon.h"
#include "app/widgets/statusbar.h"
#include "engine/datafile/datafile.h"
#include "engine/regions/regioncache.h"
#include "tests/app/searchwindow.h"
#include "tests/app/windowtest.h"

namespace {

// Follows a search from single key presses to the list of recent queries. The plain tests call the
// helpers directly: key filters, query building, phone clean-up, history and its equality. The
// fixture tests work a real main window through SearchWindow: they fill the edits, start a search,
// then read the balloon, the result tabs and the recent captions. A region is named by its index
// in the region cache, while the message table holds region ids and converts them. Recent queries
// are checked along with the results, because a search that finds nothing is remembered too.
struct KeyCase {
    TKeyFilter filter;
    char16_t key;
    bool allowed;
};

TEST(KeyFilters, PassOnlyTheirCharacters) {
    // Backspace is listed as a character because Qt delivers it as key text like a letter, so the
    // number filters have to let it pass. The phone filter takes "?" but not "*", while the name
    // filter takes both.
    const KeyCase cases[] = {
        {TKeyFilter::Phone, u'7', true},    {TKeyFilter::Phone, u'+', true},
        {TKeyFilter::Phone, u'-', true},    {TKeyFilter::Phone, u'?', true},
        {TKeyFilter::Phone, u'\b', true},   {TKeyFilter::Phone, u'a', false},
        {TKeyFilter::Phone, u' ', false},   {TKeyFilter::Phone, u'*', false},
        {TKeyFilter::Digits, u'0', true},   {TKeyFilter::Digits, u'\b', true},
        {TKeyFilter::Digits, u'+', false},  {TKeyFilter::Digits, u'a', false},
        {TKeyFilter::Name, u'Ж', true},     {TKeyFilter::Name, u'9', true},
        {TKeyFilter::Name, u' ', true},     {TKeyFilter::Name, u'\'', true},
        {TKeyFilter::Name, u'*', true},     {TKeyFilter::Name, u'-', true},
        {TKeyFilter::Name, u'?', true},     {TKeyFilter::Name, u'.', false},
        {TKeyFilter::Name, u'!', false},    {TKeyFilter::Name, u'"', false},
        {TKeyFilter::None, u'.', true},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(KeyAllowed(c.filter, QChar(c.key)), c.allowed)
            << int(c.filter) << " " << QString(QChar(c.key)).toStdString();
}

// A row expects either a range or a phone part. Where a dash splits the text, phonePart is empty;
// where there is none, both bounds stay 0 and the text is kept as it was typed.
struct PhoneTextCase {
    const char* phone;
    int rangeFrom, rangeTo;
    const char* phonePart;
};

TEST(BuildQuery, ThePhoneTextGivesARangeAtItsFirstDash) {
    // Only the first dash splits: "1-2-3" gives 1 and "2-3", and as "2-3" is no number the upper
    // bound is 0. "-200" has nothing before the dash and so starts at 0. Blanks around the numbers
    // and a leading "+" do not change a range.
    const PhoneTextCase cases[] = {
        {"100-200", 100, 200, ""},  {" 100 - 200 ", 100, 200, ""}, {"-200", 0, 200, ""},
        {"+100-200", 100, 200, ""}, {"1-2-3", 1, 0, ""},           {"12?4", 0, 0, "12?4"},
        {"+3751", 0, 0, "+3751"},   {"", 0, 0, ""},
    };
    for (const PhoneTextCase& c : cases) {
        TQueryTexts texts;
        texts[rpPhone] = c.phone;
        // The street is filled in to show that splitting the phone text leaves the other parts
        // alone. rpFlatC is never set and has to read back as empty.
        texts[rpStreet] = "Lenina";
        const TQuery query = BuildQuery(texts);
        EXPECT_EQ(query.RangeFrom, c.rangeFrom) << c.phone;
        EXPECT_EQ(query.RangeTo, c.rangeTo) << c.phone;
        EXPECT_EQ(GetPartValue(query.Conditions, rpPhone).toString().toStdString(), c.phonePart)
            << c.phone;
        EXPECT_EQ(GetPartText(query.Conditions, rpStreet), "Lenina");
        EXPECT_TRUE(GetPartText(query.Conditions, rpFlatC).isEmpty());
    }
}

TEST(ValidatedPhoneText, KeepsOnlyALeadingPlus) {
    // The first "+" of "+375+17+" stays because it stands at the start, and the two later ones go.
    // In "3+7" the plus is not leading, so only the digits are left.
    EXPECT_EQ(ValidatedPhoneText("+375+17+"), "+37517");
    EXPECT_EQ(ValidatedPhoneText("3+7"), "37");
    EXPECT_EQ(ValidatedPhoneText(""), "");
}

// Builds a history entry. A rangeFrom of 0 means no range, so both bounds are 0; otherwise the
// range ends 10 higher, as in 5 to 15. Entries with different rangeFrom are therefore different
// queries.
TQueryItem Item(int regionIndex, int rangeFrom, const QString& lastName = {}) {
    TQueryItem item;
    item.RegionIndex = regionIndex;
    item.Query.RangeFrom = rangeFrom;
    item.Query.RangeTo = rangeFrom ? rangeFrom + 10 : 0;
    if (!lastName.isEmpty()) SetPartText(item.Query.Conditions, rpLastName, lastName);
    return item;
}

TEST(QueryHistory, KeepsTwentyNewestFirstWithoutRepeats) {
    TQueryHistory history;
    // Adds one entry more than the history holds, so range 1, the oldest, drops out and 21 down to
    // 2 remain.
    for (int i = 1; i <= 21; ++i) history.Add(Item(0, i));
    ASSERT_EQ(history.Items().size(), 20u);
    EXPECT_EQ(history.Items().front().Query.RangeFrom, 21);
    EXPECT_EQ(history.Items().back().Query.RangeFrom, 2);

    // Range 5 is already in the list, so it moves to the front and nothing drops out. The order is
    // now 5, 21 down to 6, 4, 3, 2.
    history.Add(Item(0, 5));
    EXPECT_EQ(history.Items().size(), 20u);
    EXPECT_EQ(history.Items().front().Query.RangeFrom, 5);
    // The same query in another place is another entry.
    history.Add(Item(1, 5));
    // The list was full, so the new entry pushed out range 2 at the end, and the older 5 slid to
    // index 1.
    EXPECT_EQ(history.Items().size(), 20u);
    EXPECT_EQ(history.Items()[1].Query.RangeFrom, 5);

    // Index 19 is the last entry, which is range 3 now that range 2 is gone. Moving it changes the
    // order but not the count.
    history.MoveToTop(19);
    EXPECT_EQ(history.Items().front().Query.RangeFrom, 3);
    EXPECT_EQ(history.Items().size(), 20u);
}

TEST(QueryItemEqual, PhonePatternsThatAreNoNumbersAreEqual) {
    TQueryItem a = Item(0, 0), b = Item(0, 0);
    // Neither text reads as a number, so the comparison by number cannot tell them apart and the
    // entries count as equal. The region is compared as well, which is why changing it alone makes
    // them differ.
    SetPartText(a.Query.Conditions, rpPhone, "12?4");
    SetPartText(b.Query.Conditions, rpPhone, "56?7");
    EXPECT_TRUE(QueryItemEqual(a, b));
    b.RegionIndex = 1;
    EXPECT_FALSE(QueryItemEqual(a, b));
}

// International numbers are too long for the phones' integer comparison; two different ones
// are still two recent queries.
TEST(QueryItemEqual, PhonesCompareAsNumbersAlsoBeyondThirtyTwoBits) {
    // A leading "+" or zero does not count, so "0123" equals "123". A pattern such as "12?4"
    // differs from a real number, although two patterns are equal to each other.
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {{"+74951234567", "+74952040280", false}, {"+74951234567", "+74951234567", true},
                 {"+74951234567", "74951234567", true},   {"+74951234567", "0", false},
                 {"0123", "123", true},                   {"12?4", "+74951234567", false}};
    for (const auto& c : cases) {
        TQueryItem a = Item(0, 0), b = Item(0, 0);
        SetPartText(a.Query.Conditions, rpPhone, c.a);
        SetPartText(b.Query.Conditions, rpPhone, c.b);
        // Both orders are checked because equality must not depend on which entry comes first,
        // notably when only one side is a number.
        EXPECT_EQ(QueryItemEqual(a, b), c.equal) << c.a << " " << c.b;
        EXPECT_EQ(QueryItemEqual(b, a), c.equal) << c.b << " " << c.a;
    }
}

class QuerySearchTest : public ::testing::Test {
protected:
    TfrmMain& Window() { return search_.Window(); }
    TQuerySearch& Search() { return *Window().QuerySearch; }
    void PressEnter(const char* edit = "bbeditPhone") {
        QTest::keyClick(QueryEdit(Window(), edit), Qt::Key_Return);
    }
    // Answers the modal balloon that the next step opens with `result`, noting its texts.
    void AnswerBalloon(int result) {
        // Has to be called before the step that opens the balloon: that step does not return until
        // the balloon is closed, so a later call would come too late. The lambda runs after this
        // method has returned, which is why `result` is captured by value.
        WhenModal([this, result](QWidget* balloon) {
            // The texts are copied out before the click, which closes the balloon.
            modalTitle_ = balloon->findChild<QLabel*>("title")->text();
            modalText_ = balloon->findChild<QLabel*>("text")->text();
            ButtonWithResult(balloon, result)->click();
        });
    }
    // Reads the captions from the application menu's pane, top row first, so the tests compare
    // what the user sees and not the stored history.
    QStringList Recent() {
        QStringList captions;
        QListWidget* pane = Window().pmApp->ExtraPane();
        for (int row = 0; row < pane->count(); ++row) captions << pane->item(row)->text();
        return captions;
    }
    int Tabs() { return Window().pcResults->count(); }

    // Must stay above the two indexes. Members are initialized in the order of their declaration,
    // and IndexOfRegion looks through the regions that come with search_.
    SearchWindow search_;
    const int minsk_ = SearchWindow::IndexOfRegion(SearchWindow::kMinsk);
    const int brest_ = SearchWindow::IndexOfRegion(SearchWindow::kBrest);
    // Hold the texts of the last modal balloon that was answered. A balloon that does not block is
    // read through search_.BalloonTitle() and BalloonText() instead.
    QString modalTitle_, modalText_;
};

TEST_F(QuerySearchTest, TypedKeysPassTheFilters) {
    search_.Type("bbeditPhone", "1a2+-?b");
    search_.Type("bbeditBuilding", "12a");
    search_.Type("bbeditLastName", "O'Neil-Smith*?!.");
    search_.Type("bbeditStreet", "Lenina, 1.");
    // The plus in the middle is still there: the key filter judges single characters, not their
    // place. A misplaced plus goes in the later check that SearchStartTest covers.
    EXPECT_EQ(QueryEdit(Window(), "bbeditPhone")->text(), "12+-?");
    EXPECT_EQ(QueryEdit(Window(), "bbeditBuilding")->text(), "12");
    EXPECT_EQ(QueryEdit(Window(), "bbeditLastName")->text(), "O'Neil-Smith*?");
    // The comma and the dot stay, so the street edit does not share the name filter that dropped
    // the dot from the last name.
    EXPECT_EQ(QueryEdit(Window(), "bbeditStreet")->text(), "Lenina, 1.");
}

// One search that ends in a message. `name` becomes part of the test's name, so it must be unique
// and made of letters and digits. `recent` is the one caption expected in the recent queries
// afterwards.
struct MessageCase {
    const char* name;
    int region;  // a region id, or -1 for All Directories
    const char* phone;
    const char* lastName;
    const char* title;
    const char* text;
    const char* recent;
};

// googletest finds this overload through the namespace of MessageCase and prints the case by name;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class SearchMessageTest : public QuerySearchTest,
                          public ::testing::WithParamInterface<MessageCase> {};

TEST_P(SearchMessageTest, SearchesWithoutHitsSaySoAndAreRemembered) {
    const MessageCase& c = GetParam();
    // With -1 no directory is chosen, and the new window then searches in all directories. Other
    // values are region ids, which have to be turned into cache indexes first.
    if (c.region >= 0) search_.ChooseByEnter(SearchWindow::IndexOfRegion(c.region));
    search_.Type("bbeditPhone", c.phone);
    search_.Type("bbeditLastName", c.lastName);
    PressEnter();
    EXPECT_EQ(search_.BalloonTitle(), c.title);
    EXPECT_EQ(search_.BalloonText(), c.text);
    // No tab opens, yet the query is remembered: a search that fails or finds nothing still enters
    // the recent list.
    EXPECT_EQ(Tabs(), 0);
    EXPECT_EQ(Recent(), QStringList{c.recent});
}

// A leading "+" takes the search out of the chosen directory. "+100-200" is typed with Minsk
// chosen, but it ends in the same message and caption as the range searched in all directories.
// "+999" is wrong because no region of the search plan has a code that it starts with.
INSTANTIATE_TEST_SUITE_P(
    Branches, SearchMessageTest,
    ::testing::Values(
        MessageCase{"WrongInternationalNumber", SearchWindow::kMinsk, "+999", "", "Information",
                    "Wrong phone number.", "Global Search, Phone: +999"},
        MessageCase{"AllDirectoriesWithoutCondition", -1, "100-200", "", "Error",
                    "To search in all directories you must enter any query parameter.",
                    "Global Search, Range: 100 — 200"},
        MessageCase{"PlusRangeRunsInAllDirectories", SearchWindow::kMinsk, "+100-200", "",
                    "Error", "To search in all directories you must enter any query parameter.",
                    "Global Search, Range: 100 — 200"},
        MessageCase{"NoPhonesFound", SearchWindow::kMinsk, "", "Zzz", "Information",
                    "There are no phones found.", "Region: Minsk, Last Name: Zzz"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuerySearchTest, ANumberWhosePlaceHasNoDirectoryTellsThePlace) {
    // "+77271234567" starts with Almaty's code 7727, a region of the plan without a file.
    // "+37501234" fits Belarus's 375 but none of its towns, so the country itself is the place,
    // and the number is shown without a bracketed town code.
    const struct {
        const char* phone;
        const char* number;
        const char* place;
    } cases[] = {{"+77271234567", "+7 (727) 1234567", "Almaty"},
                 // Belarus holds directories only through its towns.
                 {"+37501234", "+375 01234", "Belarus"}};
    for (const auto& c : cases) {
        // setText replaces the number of the previous case, while typing would add to it.
        QueryEdit(Window(), "bbeditPhone")->setText(c.phone);
        AnswerBalloon(mrOk);
        PressEnter();
        EXPECT_EQ(modalTitle_, "Search Result");
        // Only the start, the place name and the end of the text are fixed here, so the rest of
        // the location line may be worded freely.
        EXPECT_TRUE(modalText_.startsWith(QString("Phone: ") + c.number + "\nLocation: "))
            << modalText_.toStdString();
        EXPECT_TRUE(modalText_.contains(c.place)) << modalText_.toStdString();
        EXPECT_TRUE(modalText_.endsWith("\nThere are no directory for this location."));
    }
    EXPECT_EQ(Tabs(), 0);
}

TEST_F(QuerySearchTest, AnInternationalNumberSearchesItsPlaceWhateverTheTreeShows) {
    // Brest is chosen on purpose: the number starts with Minsk's code 37517, and the result must
    // come from Minsk all the same.
    search_.ChooseByEnter(brest_);
    QueryEdit(Window(), "bbeditPhone")->setText("+375171234567");
    PressEnter();
    ASSERT_EQ(Tabs(), 1);
    EXPECT_EQ(Window().pcResults->tabText(0), "Minsk");
    auto* form = Window().pcResults->widget(0)->findChild<TfrmResults*>();
    ASSERT_EQ(form->Results()->Count(), 1);
    // The code 37517 is cut off before the file is searched, leaving the seven digits stored
    // there. The recent query below keeps the whole number.
    EXPECT_EQ(GetPartValue(form->Results()->GetQuery().Conditions, rpPhone).toString(), "1234567");
    EXPECT_EQ(Recent(), QStringList{"Global Search, Phone: +375171234567"});
}

TEST_F(QuerySearchTest, AllDirectoriesAskFirst) {
    search_.Type("bbeditLastName", "Ivanov");
    // Enter searches also while Find is disabled.
    ASSERT_FALSE(Window().bbFind->isEnabled());
    AnswerBalloon(mrNo);
    PressEnter("bbeditLastName");
    EXPECT_EQ(modalTitle_, "Warning");
    EXPECT_EQ(modalText_, "Search in all directories could take a long time. Are sure you want "
                          "to search in all directories?");
    EXPECT_EQ(Tabs(), 0);
    // Answering No stops the search but not the remembering.
    EXPECT_EQ(Recent(), QStringList{"Global Search, Last Name: Ivanov"});

    AnswerBalloon(mrYes);
    PressEnter("bbeditLastName");
    ASSERT_EQ(Tabs(), 1);
    EXPECT_EQ(Window().pcResults->tabText(0), "Global Search");
    // There is still one caption after the second search, because the same query in the same place
    // only moves to the top.
    EXPECT_EQ(Recent(), QStringList{"Global Search, Last Name: Ivanov"});
}

// Escape answers the question as its No button does.
TEST_F(QuerySearchTest, EscapeAtTheAllDirectoriesQuestionSearchesNothing) {
    search_.Type("bbeditLastName", "Ivanov");
    bool askedStill = false;
    // Capturing by reference is fine here: PressEnter below returns only after the balloon has
    // closed, so the locals outlive the callback.
    WhenModal([&](QWidget* balloon) {
        modalText_ = balloon->findChild<QLabel*>("text")->text();
        QTest::keyClick(balloon, Qt::Key_Escape);
        askedStill = balloon->isVisible();
        // If Escape left the balloon open, No closes it, so the test fails at the check below
        // instead of hanging in the modal loop.
        if (askedStill) ButtonWithResult(balloon, mrNo)->click();
    });
    PressEnter("bbeditLastName");
    EXPECT_TRUE(modalText_.startsWith("Search in all directories could take a long time."));
    EXPECT_FALSE(askedStill);
    EXPECT_EQ(Tabs(), 0);
    EXPECT_EQ(Recent(), QStringList{"Global Search, Last Name: Ivanov"});
}

// However the search starts, it sees the phone text as its check leaves it: only a leading "+".
enum class SearchStart { EnterInPhone, EnterInStreet, FindClick };

// A way of starting the search, with the name that its test gets.
struct StartCase {
    const char* name;
    SearchStart start;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class SearchStartTest : public QuerySearchTest, public ::testing::WithParamInterface<StartCase> {
protected:
    // Enter in the street edit covers a search whose key never reaches the phone edit, and the
    // click covers one started without a key.
    void StartSearch() {
        switch (GetParam().start) {
            case SearchStart::EnterInPhone: PressEnter("bbeditPhone"); break;
            case SearchStart::EnterInStreet: PressEnter("bbeditStreet"); break;
            case SearchStart::FindClick: search_.ClickInRibbon(Window().bbFind); break;
        }
    }
};

TEST_P(SearchStartTest, SeesTheCheckedPhoneTextAndSoDoesItsRecentQuery) {
    search_.ChooseByClick(minsk_);
    // The second plus has to go before the number is looked up: "+375171234567" then splits into
    // Minsk's 37517 and Ivanov's 1234567.
    search_.Type("bbeditPhone", "+375+171234567");
    StartSearch();
    EXPECT_EQ(search_.BalloonText(), "");
    ASSERT_EQ(Tabs(), 1);
    EXPECT_EQ(Window().pcResults->tabText(0), "Minsk");
    EXPECT_EQ(QueryEdit(Window(), "bbeditPhone")->text(), "+375171234567");
    EXPECT_EQ(Recent(), QStringList{"Global Search, Phone: +375171234567"});

    // Running the remembered query finds Minsk again, which shows that the history holds the
    // checked text and not the one typed.
    search_.ClickRecentQuery(0);
    ASSERT_EQ(Tabs(), 2);
    EXPECT_EQ(Window().pcResults->tabText(1), "Minsk");
}

INSTANTIATE_TEST_SUITE_P(Starts, SearchStartTest,
                         ::testing::Values(StartCase{"EnterInPhone", SearchStart::EnterInPhone},
                                           StartCase{"EnterInStreet", SearchStart::EnterInStreet},
                                           StartCase{"FindClick", SearchStart::FindClick}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuerySearchTest, HitsOpenAResultsTabWithTheFirstRowFocused) {
    search_.ChooseByEnter(minsk_);
    search_.Type("bbeditStreet", "Lenina");
    Window().bbFind->trigger();
    ASSERT_EQ(Tabs(), 1);
    EXPECT_EQ(Window().pcResults->currentIndex(), 0);
    EXPECT_EQ(Window().pcResults->tabText(0), "Minsk");
    EXPECT_EQ(Window().windowTitle(), "Minsk - Tarvelingdex");
    auto* form = Window().pcResults->widget(0)->findChild<TfrmResults*>();
    EXPECT_EQ(form->FocusedIndex(), 0);
    // Two of Minsk's three entries are on Lenina, Ivanov and Ivanova, and the first of them has
    // the focus.
    EXPECT_EQ(Window().barStatus->PanelText(TfrmMain::kPanelCount), "1 of 2");
    // Editing the one selected row and exporting are offered once their commands exist.
    for (const QAction* command : {Window().bbEditRecord, Window().bbExport})
        EXPECT_EQ(command->isEnabled(), HasCommand(command)) << command->objectName().toStdString();
    EXPECT_EQ(Recent(), QStringList{"Region: Minsk, Street: Lenina"});

    // Repeating a search opens another tab and leaves the earlier one, but the recent list does
    // not grow.
    Window().bbFind->trigger();
    EXPECT_EQ(Tabs(), 2);
    EXPECT_EQ(Recent(), QStringList{"Region: Minsk, Street: Lenina"});
}

// While the lookup list shows, the keys go to the list; Enter still searches at once (with
// the highlighted entry when there is one) and the edit's key filter still holds.
TEST_F(QuerySearchTest, WithTheLookupListShownEnterSearchesAndTheKeyFilterHolds) {
    // `tabs` is the total after the case, as tabs stay open between cases. "Iv" is searched as it
    // stands and matches no last name, so there are 0; "Ivanov" then opens the first.
    const struct {
        bool highlight;
        const char* searched;
        int tabs;
    } cases[] = {{false, "Iv", 0}, {true, "Ivanov", 1}};
    search_.ChooseByEnter(minsk_);
    QLineEdit* edit = QueryEdit(Window(), "bbeditLastName");
    for (const auto& c : cases) {
        edit->clear();
        // The text is typed because a completer opens its list for user edits, not for setText.
        search_.Type("bbeditLastName", "Iv");
        QAbstractItemView* list = edit->completer()->popup();
        ASSERT_TRUE(list->isVisible());
        // The keys go to the list, which passes them on to the edit. The name filter refuses both
        // characters, so the text must still be "Iv".
        QTest::keyClicks(list, ".!");
        EXPECT_EQ(edit->text(), "Iv");
        if (c.highlight) QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(edit->text(), c.searched);
        // value(0) gives an empty string when nothing was remembered, so the check fails without
        // reading past the end.
        EXPECT_EQ(Recent().value(0), QString("Region: Minsk, Last Name: ") + c.searched);
        EXPECT_EQ(Tabs(), c.tabs);
    }
}

// A file searched before it was ever chosen loads on the way and reports it, which lets the
// window take input: the step text goes when the search ends, and no second search starts.
TEST_F(QuerySearchTest, FilesLoadedByASearchLeaveNoStepTextAndStartNoOtherSearch) {
    TDataFile* file = InternalObject<TDataFile>(GetRegion(minsk_)->GetDataFile(0));
    // The window's handler is copied before it is replaced, so that progress still reaches the
    // status bar through `forward`.
    const TDataProgressEvent forward = file->OnProgress;
    QStringList steps;
    file->OnProgress = [&](const QString& step, int percent) {
        // Only the first report presses Enter, which puts a second search request in the middle of
        // the load.
        if (steps.isEmpty()) PressEnter("bbeditStreet");
        steps << step;
        forward(step, percent);
    };
    // The row is focused but not chosen with Enter, so the file is not loaded yet and has to load
    // during the search.
    Window().DirectoryTree->FocusRecord(minsk_);
    search_.Type("bbeditStreet", "Lenina");
    PressEnter("bbeditStreet");
    // Makes sure that the file really loaded during the search; without a progress report the
    // checks below would prove nothing.
    ASSERT_FALSE(steps.isEmpty());
    EXPECT_EQ(Tabs(), 1);
    // A search inside would have met the file half loaded and found nothing.
    EXPECT_EQ(search_.BalloonText(), "");
    EXPECT_EQ(Recent(), QStringList{"Region: Minsk, Street: Lenina"});
    EXPECT_EQ(Window().barStatus->PanelText(TfrmMain::kPanelStep), "");
}

TEST_F(QuerySearchTest, WithoutAFocusedRowNothingIsSearchedOrRemembered) {
    search_.Type("bbeditLastName", "Ivanov");
    // An invalid index takes the focus off the tree, so the search has no place to run in. Unlike
    // a search without hits, it leaves neither a message nor a recent query.
    Window().tlRegions->setCurrentIndex(QModelIndex());
    PressEnter();
    EXPECT_EQ(search_.BalloonText(), "");
    EXPECT_TRUE(Recent().isEmpty());
}

TEST_F(QuerySearchTest, ARecentQueryRunsWhereItRanAndMovesToTheTop) {
    search_.ChooseByEnter(minsk_);
    search_.Type("bbeditLastName", "Ivanov");
    PressEnter();
    search_.ChooseByEnter(brest_);
    // Without clearing, the last name would stay in its edit and become part of the Brest query.
    Window().QuerySearch->actClearQueryExecute();
    search_.Type("bbeditPhone", "123456");
    PressEnter();
    ASSERT_EQ(Recent(), (QStringList{"Region: Brest, Phone: 123456", "Region: Minsk, Last Name: Ivanov"}));
    // The number of tabs is noted here so that the checks below depend only on what the replay
    // adds.
    const int tabs = Tabs();

    // Row 1 is the older Minsk query. The slot is called directly, without opening the menu.
    Search().pmAppExtraPaneItemClick(1);
    EXPECT_EQ(Tabs(), tabs + 1);
    EXPECT_EQ(Window().pcResults->tabText(tabs), "Minsk");
    EXPECT_EQ(QueryEdit(Window(), "bbeditLastName")->text(), "Ivanov");
    EXPECT_EQ(QueryEdit(Window(), "bbeditPhone")->text(), "");
    // The replay fills the edits from the stored query and searches in Minsk, but the chosen
    // directory and the focused row stay at Brest.
    EXPECT_EQ(Window().FCurrentRegion, brest_);
    EXPECT_EQ(Window().DirectoryTree->FocusedRecord(), brest_);
    EXPECT_EQ(Recent(), (QStringList{"Region: Minsk, Last Name: Ivanov", "Region: Brest, Phone: 123456"}));
    EXPECT_EQ(Search().Queries().Items().front().RegionIndex, minsk_);
}

TEST_F(QuerySearchTest, ClearEmptiesTheEditsAndKeepsTheDirectory) {
    search_.ChooseByEnter(minsk_);
    // setText goes past the key filters, so the same text fits any edit. Looping over kQueryFields
    // brings a newly added field into the test by itself.
    for (const TQueryField& field : kQueryFields) QueryEdit(Window(), field.name)->setText("1");
    Window().bbClear->trigger();
    for (const TQueryField& field : kQueryFields)
        EXPECT_TRUE(QueryEdit(Window(), field.name)->text().isEmpty()) << field.name;
    EXPECT_EQ(Window().FCurrentRegion, minsk_);
}

}  // namespace
