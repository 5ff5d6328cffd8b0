// The plug-in host: the libraries of the Plugins folder loaded with the main window, the items
// they get, their clicks, the controller's methods as a plug-in calls them, and the libraries
// unloaded with the window.

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLibrary>
#include <QMenu>
#include <QMessageBox>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "app/plugins/controller.h"
#include "app/plugins/pluginmenus.h"
#include "app/results/resultsform.h"
#include "app/results/resultstabs.h"
#include "app/search/directorytree.h"
#include "app/search/queryfields.h"
#include "app/widgets/ribbon.h"
#include "engine/maindata/qvdata.h"
#include "engine/regions/regioncache.h"
#include "tests/app/searchwindow.h"
#include "tests/app/windowtest.h"
#include "tests/support/directoryfixture.h"

namespace {

using TdxPlugin::TPtr;

// TDX_PROBE_PLUGIN has to expand to a quoted string, since QStringLiteral takes nothing but a
// literal.
QString ProbePlugin() { return QStringLiteral(TDX_PROBE_PLUGIN); }
// Position matters to the callers: 0 is the records example, 1 the reload example.
QStringList ExamplePlugins() {
    return {QStringLiteral(TDX_RECORDS_EXAMPLE), QStringLiteral(TDX_RELOAD_EXAMPLE)};
}

// A library file for the Plugins folder: a copy of a built library, or bytes that are none.
struct Library {
    QString name;
    QString source;  // empty: a damaged file
};

// Gives the object names in menu order. Hidden actions are listed too, so a test that cares about
// visibility has to ask the action itself.
QStringList Links(const QMenu* menu) {
    QStringList names;
    for (const QAction* link : menu->actions()) names << link->objectName();
    return names;
}

// A real mouse click goes through the menu's own handling, so a hidden or disabled item would not
// fire as it could with a direct call. The menu must be open, because the click point comes from
// its layout.
void ClickInMenu(QMenu* menu, QAction* item) {
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

// Linux lists the path of each mapped file in /proc/self/maps, so a library that is still loaded
// shows up with its folder. A maps file that cannot be opened also gives false.
bool LibraryMapped(const QString& folder) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(folder.toUtf8());
}

// Nothing is opened on construction: a test calls Open, OpenExamples or OpenProbes first, and
// Window() and the helpers built on it need that call because search_ is null until then.
class PluginsTest : public ::testing::Test {
protected:
    ~PluginsTest() override {
        // The window goes first, so that the plug-ins are unloaded while the probe's variables are
        // still set. The variables belong to the whole process and would otherwise reach the next
        // test.
        search_.reset();
        qunsetenv("TDX_PROBE_PLUGINS");
        qunsetenv("TDX_PROBE_LOG");
        qunsetenv("TARVELINGDEX_RECORDS_FOLDER");
    }

    // Opens the main window over a program folder whose Plugins/ holds `libraries`; the probe
    // library registers the plug-ins `probes` describes.
    void Open(const std::vector<Library>& libraries, const char* probes = "") {
        // Both variables must be in place before the window is created, because the libraries load
        // with it.
        qputenv("TDX_PROBE_PLUGINS", probes);
        qputenv("TDX_PROBE_LOG", log_.File("probe.log").toUtf8());
        search_ = std::make_unique<SearchWindow>([this, libraries](const TempFolder& folder) {
            // Noted here because the callback is where the test is given the program folder.
            pluginsFolder_ = folder.Path() + "Plugins/";
            for (const Library& library : libraries) {
                // The names in one list must differ, as QFile::copy does not overwrite. A failed
                // copy ends just this callback: ASSERT_TRUE returns from the lambda and not from
                // the test.
                if (library.source.isEmpty())
                    folder.WriteFile("Plugins/" + library.name, "not a library");
                else
                    ASSERT_TRUE(QFile::copy(library.source, folder.File("Plugins/" + library.name)));
            }
        });
    }
    // The names put the records example before the reload example, so tests find the first as item
    // 0 and the second as item 1.
    void OpenExamples() {
        Open({{"tdx-records-example.so", ExamplePlugins()[0]},
              {"tdx-reload-example.so", ExamplePlugins()[1]}});
    }
    void OpenProbes(const char* probes) { Open({{"probe.so", ProbePlugin()}}, probes); }

    TfrmMain& Window() { return search_->Window(); }
    // The index counts the registered plug-ins across the libraries, whatever menu they go to. An
    // index without an item gives null, which most callers dereference at once.
    QAction* PluginItem(int index) {
        return Window().findChild<QAction*>(QStringLiteral("bbPluginExecute%1").arg(index));
    }
    // A log that was never written reads as an empty list, the same as a probe that was not
    // called.
    QStringList Log() {
        QFile log(log_.File("probe.log"));
        if (!log.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    // A results tab of the three Minsk entries.
    TfrmResults* SearchMinsk() {
        // The "?" in the phone field matches the three entries, and Return in that field starts
        // the search. A second call opens a second tab and does not reuse the first.
        search_->ChooseByEnter(SearchWindow::IndexOfRegion(SearchWindow::kMinsk));
        search_->Type("bbeditPhone", "?");
        QTest::keyClick(QueryEdit(Window(), "bbeditPhone"), Qt::Key_Return);
        return Window().ResultsTabs->GetActiveResults();
    }
    // Control-clicks toggle rows, so the selection is cleared first and a row named twice would
    // end up unselected. An empty list leaves nothing selected.
    static void SelectRows(TfrmResults* tab, std::initializer_list<int> rows) {
        QTableView* table = tab->tvResults;
        table->clearSelection();
        for (int row : rows)
            QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              table->visualRect(table->model()->index(row, 0)).center());
    }
    // Opens the results menu over the grid as a right click does.
    void OpenResultsMenu(TfrmResults* tab) {
        // The event goes to the viewport, the widget under the mouse in a real right click, and
        // not to the table around it.
        QWidget* rows = tab->tvResults->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 5), rows->mapToGlobal(QPoint(10, 5)));
        QCoreApplication::sendEvent(rows, &event);
    }
    // Clicks a plug-in's item in the results menu.
    void ClickInResultsMenu(TfrmResults* tab, QAction* item) {
        OpenResultsMenu(tab);
        ClickInMenu(Window().pmResults, item);
    }
    // Opens the application menu and its extensions sub-menu and clicks `item` there.
    void ClickInExtensionsMenu(QAction* item) {
        QTest::mouseClick(Window().barRibbon->ApplicationButton(), Qt::LeftButton);
        // The handler is set before the click that opens the sub-menu, because a menu's own event
        // loop can hold that click until the menu closes.
        WhenPopupMenu([item](QMenu* menu) { ClickInMenu(menu, item); });
        // The button is recognised by its default action, so the search does not depend on its
        // place or name.
        for (QToolButton* button : Window().pmApp->findChildren<QToolButton*>())
            if (button->defaultAction() == Window().bbCommonPlugins) QTest::mouseClick(button, Qt::LeftButton);
    }
    // Answers the modal balloon that the next step opens with OK, noting its text.
    void AnswerBalloonOk() {
        // Must be called before the step that opens the balloon: a modal balloon blocks that step
        // until it is answered.
        WhenModal([this](QWidget* balloon) {
            modalText_ = balloon->findChild<QLabel*>("text")->text();
            ButtonWithResult(balloon, mrOk)->click();
        });
    }

    // Declared before search_ and therefore destroyed after it, so the log's folder outlives the
    // window and its plug-ins.
    TempFolder log_;
    std::unique_ptr<SearchWindow> search_;
    // Ends in a slash, so file names and "../Data/" can be appended directly.
    QString pluginsFolder_;
    // Stays empty until a balloon has been answered through AnswerBalloonOk.
    QString modalText_;
};

TEST_F(PluginsTest, ExamplesLoadInNameOrderBesideADamagedLibrary) {
    // The capture has to surround Open, because the loader reports the damaged file while the
    // window is being created.
    testing::internal::CaptureStderr();
    Open({{"0damaged.so", {}},
          {"tdx-records-example.so", ExamplePlugins()[0]},
          {"tdx-reload-example.so", ExamplePlugins()[1]}});
    const std::string loaderErrors = testing::internal::GetCapturedStderr();
    EXPECT_NE(loaderErrors.find("0damaged.so"), std::string::npos) << loaderErrors;

    const auto& libraries = ::Controller->Libraries();
    // The damaged file keeps its place in the list as a null entry, so three files give three
    // entries. The check is fatal because the next lines index the list.
    ASSERT_EQ(libraries.size(), 3u);
    EXPECT_EQ(libraries[0], nullptr);
    EXPECT_TRUE(libraries[1] && libraries[1]->fileName().endsWith("tdx-records-example.so"));
    EXPECT_TRUE(libraries[2] && libraries[2]->fileName().endsWith("tdx-reload-example.so"));

    // The records example registered first: its index 0 names its item.
    EXPECT_EQ(Links(Window().pmResults),
              QStringList({"bbLabelRecords", "bbExport", "bbCopy", "bbSelectAll", "bbLabelPlugins",
                           "bbPluginExecute0", "bbLabelCorrections", "bbDeleteRecord",
                           "bbEditRecord", "bbAddRecord", "bbColumns2"}));
    // The records example works on results and so appears here and in the results menu. The reload
    // example is a command and appears just in the extensions sub-menu.
    EXPECT_EQ(Links(Window().pmTabs), QStringList({"bbLabelRecords", "bbSaveTab", "bbCloseTab",
                                                   "bbLabelPlugins", "bbPluginExecute0"}));
    EXPECT_EQ(Links(Window().bbCommonPlugins->menu()),
              QStringList({"bbLabelPlugins", "bbPluginExecute1"}));
    EXPECT_TRUE(Window().bbCommonPlugins->isVisible());

    EXPECT_EQ(PluginItem(0)->text(), "Records to Text File");
    EXPECT_EQ(PluginItem(0)->toolTip(),
              "Writes the records with their directory's code and name to records.txt.");
    // The action's data repeats the number in its object name.
    EXPECT_EQ(PluginItem(0)->data().toInt(), 0);
    EXPECT_EQ(PluginItem(1)->text(), "Reload Data");
    EXPECT_EQ(PluginItem(1)->statusTip(), "Reads the main data file and the installed directories again.");
    EXPECT_EQ(PluginItem(1)->data().toInt(), 1);
    EXPECT_TRUE(PluginItem(0)->isEnabled() && PluginItem(1)->isEnabled());
    EXPECT_TRUE(PluginItem(0)->property("LargeGlyph").toBool());  // 32 pixels high
    EXPECT_FALSE(PluginItem(1)->property("LargeGlyph").toBool());  // 16 pixels high
    EXPECT_FALSE(PluginItem(1)->icon().isNull());
}

TEST_F(PluginsTest, WithoutLibrariesNoItemIsAdded) {
    Open({});
    // Starts at -1, so a 0 afterwards can only have been written by Count.
    std::int32_t count = -1;
    EXPECT_EQ(TdxPlugin::ProgramController()->QueryInterface(TdxPlugin::IPluginList::IID, nullptr), TdxPlugin::E_POINTER_);
    // Query returns a reference that is already counted. Adopt takes it over without counting
    // again, and the pointer releases it at the end.
    TPtr<TdxPlugin::IPluginList> list =
        TPtr<TdxPlugin::IPluginList>::Adopt(TdxPlugin::Query<TdxPlugin::IPluginList>(TdxPlugin::ProgramController().get()));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Count(count), TdxPlugin::S_OK_);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(Window().bbCommonPlugins->isVisible());
    // The four fixed entries are the records label, save, close and the plug-ins label, which
    // stays in the list even when no item follows it.
    EXPECT_EQ(Links(Window().pmTabs).size(), 4);
}

TEST_F(PluginsTest, EachItemKeepsWhatItsStepsBuiltBeforeAFailure) {
    // The six entries get the indexes 0 to 5 in this order: A is 0, Single 1, Small 2, Large 3,
    // NoImage 4 and Mute 5. The two commands go to the extensions menu, the four others to the
    // results menu.
    OpenProbes(
        "command:A;results:Single:single;results:Small:icon16;results:Large:icon17;"
        "results:NoImage:noicon;command:Mute:failcaption");
    EXPECT_EQ(Links(Window().bbCommonPlugins->menu()),
              QStringList({"bbLabelPlugins", "bbPluginExecute0", "bbPluginExecute5"}));
    // Skips the five fixed entries that end with the plug-ins label, then takes the four items
    // behind it.
    EXPECT_EQ(Links(Window().pmResults).mid(5, 4),
              QStringList({"bbPluginExecute1", "bbPluginExecute2", "bbPluginExecute3",
                           "bbPluginExecute4"}));
    // Single records get no tab item; an icon that does not load stops its item's steps.
    EXPECT_EQ(Links(Window().pmTabs).mid(4),
              QStringList({"bbPluginExecute2", "bbPluginExecute3"}));
    // The border lies between the two probes: an icon 16 pixels high still counts as small, one of
    // 17 as large.
    EXPECT_FALSE(PluginItem(2)->property("LargeGlyph").toBool());
    EXPECT_TRUE(PluginItem(3)->property("LargeGlyph").toBool());
    EXPECT_TRUE(PluginItem(4)->icon().isNull());
    // Caption and command were set before the icon failed, so the item still works. The link in
    // the tab menu comes after the icon, which is why index 4 is absent from that list.
    EXPECT_TRUE(PluginItem(4)->isEnabled());
    // A caption that fails leaves the button without caption and command.
    EXPECT_EQ(PluginItem(5)->text(), "");
    EXPECT_FALSE(PluginItem(5)->isEnabled());
}

TEST_F(PluginsTest, ASingleRecordItemShowsOnlyWhileOneRowIsSelected) {
    OpenProbes("results:One:single;results:Many");
    TfrmResults* tab = SearchMinsk();
    ASSERT_TRUE(tab);
    // The last case selects one row again after the item was hidden twice, which shows that its
    // visibility is worked out anew at each opening and does not stick.
    const struct {
        std::initializer_list<int> rows;
        bool shown;
    } cases[] = {{{0}, true}, {{0, 2}, false}, {{}, false}, {{1}, true}};
    for (const auto& c : cases) {
        SelectRows(tab, c.rows);
        OpenResultsMenu(tab);
        EXPECT_EQ(PluginItem(0)->isVisible(), c.shown) << c.rows.size();
        EXPECT_TRUE(PluginItem(1)->isVisible());
        // Closed before the next case, so that the next right click opens the menu afresh for the
        // new selection.
        Window().pmResults->hide();
    }
}

TEST_F(PluginsTest, TheResultsMenuHandsANewSetOfTheSelectedRows) {
    OpenProbes("results:Probe");
    TfrmResults* tab = SearchMinsk();
    ASSERT_TRUE(tab);
    ASSERT_EQ(tab->Results()->Count(), 3);
    // The probe writes a new title into the set it is handed. If the tab's title is unchanged
    // afterwards, the plug-in worked on another set.
    const QString title = tab->Results()->GetTitle();
    SelectRows(tab, {0, 2});
    ClickInResultsMenu(tab, PluginItem(0));
    // The log line gives the number of records and then their phones: rows 0 and 2 are 1234567 and
    // 3456789.
    EXPECT_EQ(Log(), QStringList{"Process Probe 2 1234567 3456789"});
    EXPECT_EQ(tab->Results()->GetTitle(), title);
}

TEST_F(PluginsTest, TheTabMenuHandsTheTabsOwnResultSet) {
    OpenProbes("results:Probe");
    TfrmResults* first = SearchMinsk();
    TfrmResults* second = SearchMinsk();
    ASSERT_TRUE(first && second && first != second);
    // One row is selected to show that the tab menu ignores the selection: the log below still
    // lists three records.
    SelectRows(first, {1});
    // The tab menu of the first tab, while the second is active.
    QTabBar* bar = Window().pcResults->tabBar();
    const QPoint onFirst = bar->tabRect(0).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, onFirst, bar->mapToGlobal(onFirst));
    QCoreApplication::sendEvent(bar, &event);
    ASSERT_TRUE(Window().pmTabs->isVisible());
    ClickInMenu(Window().pmTabs, PluginItem(0));
    ProcessEvents();
    EXPECT_EQ(Log(), QStringList{"Process Probe 3 1234567 2345678 3456789"});
    // The title written by the plug-in appears on the first tab's set, so it was handed that very
    // object. The second tab, although active, is untouched.
    EXPECT_EQ(first->Results()->GetTitle(), "seen by Probe");
    EXPECT_NE(second->Results()->GetTitle(), "seen by Probe");
}

TEST_F(PluginsTest, APluginThatRaisesLeavesTheProgramRunning) {
    OpenProbes("command:Boom:raise;results:Bang:raise");
    ClickInExtensionsMenu(PluginItem(0));
    // The line in the log proves that the plug-in was entered and raised from inside its call, and
    // was not merely skipped.
    EXPECT_EQ(Log(), QStringList{"Execute Boom"});
    EXPECT_EQ(search_->BalloonText(), "probe raised");
    TfrmResults* tab = SearchMinsk();
    ASSERT_TRUE(tab);
    SelectRows(tab, {1});
    ClickInResultsMenu(tab, PluginItem(1));
    EXPECT_EQ(search_->BalloonText(), "probe raised");
    EXPECT_TRUE(Window().isEnabled());
}

TEST_F(PluginsTest, ReloadingReadsTheDataFolderAgainAndResetsTheTree) {
    OpenExamples();
    const int regionsBefore = RegionCount();
    // Moves the focus away from the top row, so that the reset checked below is a real change.
    search_->ChooseByEnter(SearchWindow::IndexOfRegion(SearchWindow::kMinsk));
    // Almaty gets its directory.
    CreatorOptions seven;
    seven.digits = 7;
    // The file is named by the region's full code, 7 for the country and 727 for the city. It is
    // written while the program runs, so nothing but a reload can make it known.
    WriteDirectory(pluginsFolder_ + "../Data/7727.dat", {Item(1234567)}, seven);
    AnswerBalloonOk();
    ClickInExtensionsMenu(PluginItem(1));
    EXPECT_EQ(RegionCount(), regionsBefore + 2);  // Almaty and Kazakhstan
    // RegionCount() is read after the reload, so the message must carry the new number and not the
    // old one.
    EXPECT_EQ(modalText_, QStringLiteral("The data were read again: %1 regions installed.").arg(RegionCount()));
    EXPECT_FALSE(Window().pmApp->isVisible());
    // Regions have the indexes 0 to RegionCount() - 1. The record one past them is the row of all
    // directories.
    EXPECT_EQ(Window().DirectoryTree->FocusedRecord(), RegionCount());
    EXPECT_EQ(Window().DirectoryTree->bbRegions->text(), "All Directories");
    EXPECT_NE(SearchWindow::IndexOfRegion(5), -1);
}

TEST_F(PluginsTest, ADamagedMainDataFileGivesTheReadersErrorToThePlugin) {
    OpenExamples();
    const int regionsBefore = RegionCount();
    const QString mainData = DataPath + kMainDataFileName;
    QString readerError;
    {
        // Opening for writing alone empties the file, and the inner block closes it, so the
        // damaged bytes are on disk before anything reads them.
        QFile file(mainData);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("damaged");
    }
    // The expected wording is taken from the reader itself, run on the same damaged file. Should
    // it raise nothing, readerError stays empty and the test stops below.
    try {
        TQVData probe(mainData);
        probe.ReadHeader();
    } catch (const TdxError& e) {
        readerError = e.Message();
    }
    ASSERT_FALSE(readerError.isEmpty());
    AnswerBalloonOk();
    ClickInExtensionsMenu(PluginItem(1));
    EXPECT_EQ(modalText_.toStdString(), ("The data could not be read again: " + readerError).toStdString());
    // The data read before stays in use.
    EXPECT_EQ(RegionCount(), regionsBefore);
    EXPECT_TRUE(MainData);
}

TEST_F(PluginsTest, TheRecordsExampleWritesTheChosenRecordsWithTheirDirectory) {
    TempFolder output;
    // Set before the item is clicked, since the example writes to the folder named here. The
    // fixture's destructor removes the variable.
    qputenv("TARVELINGDEX_RECORDS_FOLDER", output.Path().toUtf8());
    OpenExamples();
    TfrmResults* tab = SearchMinsk();
    ASSERT_TRUE(tab);
    SelectRows(tab, {0, 1});
    ClickInResultsMenu(tab, PluginItem(0));
    QFile written(output.File("records.txt"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Each line has twelve fields: the directory's code and name, then ten parts of the record.
    // Empty texts keep their tab, so the fields stay in their columns, and a missing number is
    // written as 0.
    EXPECT_EQ(written.readAll().toStdString(),
              "37517\tMinsk\t1234567\tIvanov\tIvan\t\tLenina\t1\t\t0\tMinsk\t\n"
              "37517\tMinsk\t2345678\tPetrov\tPetr\t\tMira\t2\t\t0\tMinsk\t\n");
    EXPECT_TRUE(search_->BalloonText().startsWith("2 records written to "));
}

TEST_F(PluginsTest, ALanguageSwitchGivesTheItemsTheirNewCaptions) {
    OpenExamples();
    Window().PluginMenus->LanguageChanged(1049);
    EXPECT_EQ(PluginItem(1)->text(), QString::fromUtf8("Перечитать данные"));
    EXPECT_EQ(PluginItem(1)->statusTip(),
              QString::fromUtf8("Перечитывает файл регионов и установленные справочники."));
    // The records example answers with its English caption for this language too, so a switch may
    // leave an item's text as it was.
    EXPECT_EQ(PluginItem(0)->text(), "Records to Text File");
}

TEST_F(PluginsTest, TheLibrariesUnloadWithTheWindowAndLoadAgainWithTheNext) {
    const std::vector<Library> libraries{{"probe.so", ProbePlugin()},
                                         {"tdx-records-example.so", ExamplePlugins()[0]},
                                         {"tdx-reload-example.so", ExamplePlugins()[1]}};
    Open(libraries, "command:A");
    const QString folder = pluginsFolder_;
    // Also guards the check after the reset: if the path could not be found in the maps at all,
    // the later EXPECT_FALSE would pass without proving anything.
    EXPECT_TRUE(LibraryMapped(folder));
    search_.reset();
    EXPECT_FALSE(LibraryMapped(folder));
    // The program's controller goes with the window, so a pointer to it must be fetched again
    // after the next window opens.
    EXPECT_FALSE(TdxPlugin::ProgramController());
    Open(libraries, "command:A");
    EXPECT_TRUE(LibraryMapped(pluginsFolder_));
    EXPECT_EQ(PluginItem(0)->text(), "A");
    EXPECT_EQ(PluginItem(1)->text(), "Records to Text File");
    EXPECT_EQ(PluginItem(2)->text(), "Reload Data");
}

// The controller's methods as a plug-in calls them.
class ControllerTest : public PluginsTest {
protected:
    // No library is loaded, so the plug-in list is empty and the test is the one calling the
    // controller.
    void SetUp() override { Open({}); }
};

TEST_F(ControllerTest, RegionsOfTheMainDataFileHaveNoFilesAndInstalledRegionsHave) {
    const TPtr<TdxPlugin::IController> controller = TdxPlugin::ProgramController();
    // Two numberings are in play: kMinsk is the region's number in the main data file, minsk its
    // index among the installed regions. ReadRegion takes the first, GetRegion the second.
    const int minsk = SearchWindow::IndexOfRegion(SearchWindow::kMinsk);
    TPtr<TdxPlugin::IRegion> read, installed, top;
    ASSERT_EQ(controller->ReadRegion(SearchWindow::kMinsk, read.put()), TdxPlugin::S_OK_);
    ASSERT_EQ(controller->GetRegion(minsk, installed.put()), TdxPlugin::S_OK_);
    ASSERT_EQ(controller->TopRegion(0, top.put()), TdxPlugin::S_OK_);
    std::int32_t readFiles = -1, installedFiles = -1, topFiles = -1;
    read->DataFileCount(readFiles);
    installed->DataFileCount(installedFiles);
    top->DataFileCount(topFiles);
    EXPECT_EQ(readFiles, 0);
    EXPECT_EQ(installedFiles, 1);
    EXPECT_EQ(topFiles, 0);
    QString name;
    read->GetDisplayName(name);
    EXPECT_EQ(name, "Minsk");
}

TEST_F(ControllerTest, TheEnginesObjectsRefuseIndexesOutsideTheirLists) {
    TPtr<TdxPlugin::IRegion> minsk;
    ASSERT_EQ(TdxPlugin::ProgramController()->GetRegion(
                  SearchWindow::IndexOfRegion(SearchWindow::kMinsk), minsk.put()),
              TdxPlugin::S_OK_);
    TdxPlugin::TQuery query;
    query.Conditions.Values[TdxPlugin::rpPhone] = QStringLiteral("?");
    TPtr<TdxPlugin::ISearchResults> results;
    ASSERT_EQ(minsk->Search(query, false, results.put()), TdxPlugin::S_OK_);
    std::int32_t hits = 0;
    results->Count(hits);
    ASSERT_EQ(hits, 3);
    // One pointer serves several refused calls. It must still be null at the end, so there is also
    // nothing to release.
    TdxPlugin::IDataFile* file = nullptr;
    TdxPlugin::TPhoneRecord record;
    std::int32_t value = 0;
    bool has = false;
    // The calls run while the array is being filled. Most use the first index outside a list:
    // Minsk has one data file, so 1 is refused, and three hits, so 3 is refused; -1 tests the
    // other end.
    const TdxPlugin::HResult refused[] = {
        minsk->GetDataFile(1, &file),
        minsk->HasField(TdxPlugin::kRecordPartCount, has),
        results->GetRecord(hits, record),
        results->HitRecordIndex(-1, value),
        results->GetHit(hits, &file, value),
        results->GetDataFile(-1, &file),
        results->Sort(4),
        results->AddDataFile(nullptr),
    };
    for (TdxPlugin::HResult result : refused) EXPECT_EQ(result, TdxPlugin::E_INVALIDARG_);
    EXPECT_EQ(file, nullptr);
    // A query part that is neither a number nor a text.
    query.Conditions.Values[TdxPlugin::rpLastName] = QVariant(3.5);
    EXPECT_EQ(minsk->Search(query, false, results.put()), TdxPlugin::E_INVALIDARG_);
    // The error text is kept by the object that refused the call, here the region, and names the
    // faulty part by number.
    EXPECT_TRUE(TdxPlugin::ErrorDescription(minsk.get()).contains("query part 1"));
}

struct RefusedCase {
    // Becomes the end of the test's name, so it must be unique and consist of letters, digits or
    // underscores.
    const char* name;
    // One signature serves the different methods: a case uses the region or the text, whichever
    // its method fills, and ignores the other.
    std::function<TdxPlugin::HResult(TdxPlugin::IController*, TdxPlugin::IRegion**, QString&)> call;
};

// GoogleTest finds this by argument type and prints the name; without it a failure would show the
// raw bytes of the struct.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedTest : public ControllerTest, public ::testing::WithParamInterface<RefusedCase> {};

// The reference gained by Query is given back here, so the caller must not release the list, and
// must not use it after the controller is gone.
TdxPlugin::IPluginList* ListOf(TdxPlugin::IController* controller) {
    TdxPlugin::IPluginList* list = TdxPlugin::Query<TdxPlugin::IPluginList>(controller);
    list->Release();  // the controller keeps it alive for the call
    return list;
}

TEST_P(RefusedTest, IsAnsweredWithTheErrorResultAndNothingRead) {
    const TPtr<TdxPlugin::IController> controller = TdxPlugin::ProgramController();
    // A null pointer and a known text, so that a refused call which still writes its output is
    // noticed.
    TdxPlugin::IRegion* region = nullptr;
    QString text = "untouched";
    EXPECT_EQ(GetParam().call(controller.get(), &region, text), TdxPlugin::E_INVALIDARG_);
    EXPECT_EQ(region, nullptr);
    EXPECT_EQ(text, "untouched");
    EXPECT_FALSE(TdxPlugin::ErrorDescription(controller.get()).isEmpty());
}

using Call = RefusedCase;
// The counts are read inside the lambdas, when the test runs and the window is open. As plain
// values they would be read while the cases are being built, before the main data is loaded.
INSTANTIATE_TEST_SUITE_P(
    IdsAndIndexes, RefusedTest,
    ::testing::Values(
        Call{"ReadRegionNegative", [](auto* c, auto** r, auto&) { return c->ReadRegion(-1, r); }},
        Call{"ReadRegionAtCount",
             [](auto* c, auto** r, auto&) { return c->ReadRegion(MainData->RegionCount(), r); }},
        Call{"GetRegionAtCount", [](auto* c, auto** r, auto&) { return c->GetRegion(RegionCount(), r); }},
        Call{"GetRegionNegative", [](auto* c, auto** r, auto&) { return c->GetRegion(-1, r); }},
        Call{"ReadNameAtCount",
             [](auto* c, auto**, QString& t) { return c->ReadName(MainData->NameCount(), t); }},
        Call{"ReadNameNegative", [](auto* c, auto**, QString& t) { return c->ReadName(-5, t); }},
        Call{"TopRegionAtCount",
             [](auto* c, auto** r, auto&) { return c->TopRegion(MainData->TopCount(), r); }},
        Call{"TopRegionNegative", [](auto* c, auto** r, auto&) { return c->TopRegion(-1, r); }},
        Call{"ListGetAtCount",
             [](auto* c, auto**, auto&) {
                 TdxPlugin::IPlugin* plugin = nullptr;
                 // The list is empty here, so index 0 already equals the count.
                 return ListOf(c)->Get(0, &plugin);
             }},
        Call{"ListAddNone", [](auto* c, auto**, auto&) { return ListOf(c)->Add(nullptr); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PluginHostTest, AMessageBeforeTheMainWindowIsAPlainBoxWithOk) {
    auto* controller = new TController(nullptr);
    const TPtr<TdxPlugin::IPluginHost> host =
        TPtr<TdxPlugin::IPluginHost>::Adopt(TdxPlugin::Query<TdxPlugin::IPluginHost>(
            static_cast<TdxPlugin::IController*>(controller)));
    QStringList buttons;
    QString text, caption;
    // Set before ShowMessageBox, which does not return until the box is closed. The texts are
    // copied out first, because the click on OK ends the box.
    WhenModal([&](QWidget* modal) {
        caption = modal->windowTitle();
        text = static_cast<QMessageBox*>(modal)->text();
        for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) buttons << button->text();
        static_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    });
    std::int32_t result = 0;
    // The fourth argument has two bits set, yet the box shows a single button, and its click comes
    // back as result 1.
    EXPECT_EQ(host->ShowMessageBox("Title", "Text", 3, 0b11, result), TdxPlugin::S_OK_);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(caption, "Title");
    EXPECT_EQ(text, "Text");
    EXPECT_EQ(buttons.size(), 1);
    // Any value but 0 would do: the call has to overwrite it to report that there is no window.
    std::uintptr_t window = 7;
    host->GetMainWindow(window);
    EXPECT_EQ(window, 0u);
}

}  // namespace
