// The window as a screen reader sees it: every control that takes input has a name,
// tabs are page tabs with a selected state, the icon grid has one item per file, only
// the file view shown is in the tree, and the program's own windows are windows.
#include "desk/quick_access_store.h"
#include "disk/disk_usage_model.h"
#include "accessibility_dump.h"
#include "model/explorer_model.h"
#include "model/tabs_model.h"
#include "platform/settings/user_defaults.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/adapters/command_ids.h"
#include "views/adapters/file_list_model.h"
#include "views/files/batch_rename_sheet.h"
#include "views/files/details_view.h"
#include "views/files/file_browser_view.h"
#include "views/files/icon_grid_view.h"
#include "views/files/media_viewer.h"
#include "views/files/properties_sheet.h"
#include "views/pages/desk/desk_item_view.h"
#include "views/pages/desk/desk_tab_chip.h"
#include "views/pages/desk/home_view.h"
#include "views/pages/analyser/disk_usage_view.h"
#include "views/pages/disk_info/disk_info_view.h"
#include "views/pages/monitor/monitor_view.h"
#include "views/pages/monitor/monitor_widgets.h"
#include "views/pages/monitor/performance_view.h"
#include "views/pages/monitor/processes_view.h"
#include "views/pages/monitor/section_card.h"
#include "views/window/application_shell.h"
#include "views/window/browser_window.h"
#include "views/window/command_registry.h"
#include "views/window/connect_server_sheet.h"
#include "views/window/explorer_view.h"
#include "views/window/sheet_presenter.h"
#include "views/widgets/hover_button.h"
#include "views/window/tab_strip.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "views/qt_printers.h"

#include <gtest/gtest.h>

#include <set>

using namespace qb;
using qb::test::accessibilityDump;
using qb::test::TestDir;
using qb::test::waitForPostedCall;
using qb::test::waitUntil;

namespace {

// Roles a user acts on, and so must hear named.
const std::set<QAccessible::Role> interactiveRoles = {QAccessible::PushButton, QAccessible::CheckBox,
    QAccessible::RadioButton, QAccessible::ComboBox, QAccessible::EditableText, QAccessible::SpinBox,
    QAccessible::Slider, QAccessible::ProgressBar, QAccessible::PageTab, QAccessible::PageTabList, QAccessible::List,
    QAccessible::Table, QAccessible::Tree, QAccessible::ListItem, QAccessible::TreeItem, QAccessible::ButtonMenu,
    QAccessible::ButtonDropDown, QAccessible::Link};

// Tells a control without a name apart in a failure by what else it has: its role in hex, its
// class and its object name. An interface with no object behind it gives the role alone.
QString describe(QAccessibleInterface &iface)
{
    QString what = QStringLiteral("role 0x%1").arg(int(iface.role()), 0, 16);
    if (QObject *object = iface.object())
        what += QStringLiteral(" %1 \"%2\"").arg(object->metaObject()->className(), object->objectName());
    return what;
}

// Walks the accessibility tree under `root` (and every visible widget under it, for the
// widgets the tree might leave out) and lists the visible controls without a name.
QStringList unnamedControls(QWidget &root)
{
    QStringList problems;
    std::set<QAccessibleInterface *> seen;
    // A std::function, and captured by reference, because the lambda has to call itself.
    std::function<void(QAccessibleInterface *, int)> walk = [&](QAccessibleInterface *iface, int depth) {
        // The set is shared by the tree walk and the walks from single widgets below, so a node
        // reached both ways is judged and reported once, and a loop in the tree ends. The depth is
        // tested before the insertion: a node refused for its depth is not marked as seen and can
        // still be reached from a nearer widget.
        if (!iface || !iface->isValid() || depth > 40 || !seen.insert(iface).second)
            return;
        if (iface->state().invisible)
            return;
        if (interactiveRoles.count(iface->role()) && iface->text(QAccessible::Name).trimmed().isEmpty())
            problems.append(describe(*iface));
        // Qt's models answer with the section number when a column has no title, so a first column
        // nobody named is read as "1". Its name is not empty and would pass the check above.
        if (iface->role() == QAccessible::ColumnHeader && iface->text(QAccessible::Name) == QLatin1String("1"))
            problems.append(QStringLiteral("a column header \"1\" in ") + describe(*iface->parent()));
        for (int i = 0; i < iface->childCount(); ++i)
            walk(iface->child(i), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(&root), 0);
    // findChildren leaves out the widget it is called on, so the root is added by hand.
    QList<QWidget *> widgets = root.findChildren<QWidget *>();
    widgets.prepend(&root);
    for (QWidget *widget : std::as_const(widgets)) {
        if (widget->isVisible())
            walk(QAccessible::queryAccessibleInterface(widget), 0);
    }
    return problems;
}

// Gives each test its own folder of four entries and a shell to open windows from. A test calls
// open() first and then reaches the models and views through the window it returns; the desk's
// store, the user defaults and the disk usage model are shared by the process, so tests set or
// clear what they need there.
class AccessibilityTest : public ::testing::Test {
protected:
    AccessibilityTest()
    {
        // The size matters: the grid's description is expected to read these 1500 bytes as "2 KB".
        dir.createFile("Relatório.txt", QByteArray(1500, 'r'));
        dir.createFile("notas.md", "n");
        dir.createDir("Fotos");
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save((dir / "praia.png").toString());
    }

    // Returns a window with two tabs on the test folder, the first one made selected and its
    // listing loaded, so that tests can use the files at once. The shell is the fixture's, and the
    // window is used by reference only.
    BrowserWindow &open()
    {
        BrowserWindow *window = shell.openBrowserWindow();
        // EXPECT and not ASSERT here and below: a failed ASSERT returns without a value, which a
        // function returning a reference cannot do.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        // The new tab comes before the others are closed, so the window has a tab throughout and
        // whatever it opened with is gone. The second tab is added afterwards, and the selection
        // is then set by hand so that it does not depend on which tab newTab leaves selected.
        ExplorerModel *tab = window->tabs().newTab(dir.path());
        window->tabs().closeOtherTabs(tab->id());
        window->tabs().newTab(dir.path());
        window->tabs().setSelectedID(tab->id());
        // Four are the two text files, the folder and the picture from the constructor. A file
        // added there changes this number too.
        EXPECT_TRUE(waitUntil([&] { return tab->items().size() == 4; }));
        return *window;
    }

    // Needs a selected tab, since the pointer is followed unchecked. The reference stays with that
    // tab if the selection moves on later.
    static ExplorerModel &selectedTab(BrowserWindow &window) { return *window.tabs().selected(); }

    // Declared before the shell and so destroyed after it: the windows are gone before the folder
    // they show.
    TestDir dir;
    ApplicationShell shell{{}};
};

// Walks the same window once for each kind of file view, as each has controls of its own, and then
// in the passing states of a search and a rename. The comparison with an empty list prints the
// controls that failed.
TEST_F(AccessibilityTest, EveryControlOfTheWindowHasANameInTheDetailsAndGridModes)
{
    BrowserWindow &window = open();
    ExplorerModel &tab = selectedTab(window);
    for (ViewMode mode : {ViewMode::details, ViewMode::largeIcons}) {
        SCOPED_TRACE(int(mode));
        tab.setViewMode(mode);
        tab.setSelection({dir / "notas.md"});
        EXPECT_EQ(unnamedControls(window), QStringList());
    }
    // The inline rename field, and the search box's clear button while a search runs.
    tab.setSearchText(QStringLiteral("nota"));
    // The search text "nota" is part of this file's name, so the file being renamed is one that
    // the search matches.
    tab.beginRename(dir / "notas.md");
    EXPECT_EQ(unnamedControls(window), QStringList());
}

// The section is added before the page opens, so that both layouts have it to show. Each layout is
// walked twice, the second time with a section's name field open.
TEST_F(AccessibilityTest, EveryControlOfTheDeskHasANameInBothLayouts)
{
    BrowserWindow &window = open();
    ExplorerModel &tab = selectedTab(window);
    QuickAccessStore::shared().addSection();
    tab.showHomePage();
    for (const bool tabs : {false, true}) {
        SCOPED_TRACE(tabs ? "tabs" : "scrolling");
        UserDefaults::shared().setBool(QStringLiteral("deskLayoutTabs"), tabs);
        // The page takes up the new layout through the event loop, so it is looked up only after
        // the loop has turned, and afresh in each round.
        ASSERT_TRUE(waitForPostedCall());
        auto *desk = qobject_cast<HomeView *>(window.tabView()->page());
        // The cast gives null when the tab shows some other page; stopping here keeps the lines
        // below from following it.
        ASSERT_NE(desk, nullptr);
        EXPECT_EQ(unnamedControls(window), QStringList());
        // A section tab or title line renaming its section (the new one renames at once).
        if (tabs)
            desk->chip(QuickAccessStore::shared().sectionOrder().first())->beginRename();
        EXPECT_EQ(unnamedControls(window), QStringList());
    }
}

// Cards, rows and tiles are buttons named by their item, pressed as Return presses
// them; the walk above then asks each of them for its name.
TEST_F(AccessibilityTest, DeskItemsAreButtonsNamedByTheirItemThatOpenWhenPressed)
{
    // Both lists are filled before the page opens, with one entry each, which is why exactly one
    // view per section is expected below.
    QuickAccessStore &store = QuickAccessStore::shared();
    store.setPinned({dir / "Fotos"});
    store.setFavorites({dir / "notas.md"});
    BrowserWindow &window = open();
    ExplorerModel &tab = selectedTab(window);
    tab.showHomePage();
    ASSERT_TRUE(waitForPostedCall());
    auto *desk = qobject_cast<HomeView *>(window.tabView()->page());
    ASSERT_NE(desk, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !desk->itemViews(QStringLiteral("favorites")).isEmpty(); }));
    EXPECT_EQ(unnamedControls(window), QStringList());
    const struct {
        QString key;
        QString name;
    } cases[] = {{QStringLiteral("quickAccess"), QStringLiteral("Fotos")},
        {QStringLiteral("favorites"), QStringLiteral("notas.md")}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.key.toStdString());
        ASSERT_EQ(desk->itemViews(row.key).size(), 1);
        QAccessibleInterface *item = QAccessible::queryAccessibleInterface(desk->itemViews(row.key).first());
        ASSERT_TRUE(item);
        // Button is Qt's second name for PushButton, which is among the roles that the walk above
        // wants named.
        EXPECT_EQ(item->role(), QAccessible::Button);
        EXPECT_EQ(item->text(QAccessible::Name), row.name);
        // An element without actions returns null here, and the next line would follow it.
        ASSERT_TRUE(item->actionInterface());
        EXPECT_TRUE(item->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    // Pressing the folder's card opens it in the tab.
    QAccessible::queryAccessibleInterface(desk->itemViews(QStringLiteral("quickAccess")).first())
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // Nothing waits between the press and this check, so the press has to move the tab before it
    // returns.
    EXPECT_EQ(tab.currentURL(), dir / "Fotos");
    // The store outlives the test, so its entries are taken out again; they point into a folder
    // that belongs to this test alone.
    store.setPinned({});
    store.setFavorites({});
}

// Compares three accounts of the same tabs: the accessibility tree, the strip's items and the
// model. The name must follow the model's title, and the selected state must follow the item, both
// before the press and after it.
TEST_F(AccessibilityTest, TabsArePageTabsNamedByTheirTitleWithTheSelectedOneMarked)
{
    BrowserWindow &window = open();
    const QList<TabItem *> items = window.tabStrip().items();
    ASSERT_EQ(items.size(), 2);
    QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(&window.tabStrip());
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->role(), QAccessible::PageTabList);
    for (TabItem *item : items) {
        QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(item);
        ASSERT_TRUE(tab);
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_EQ(tab->text(QAccessible::Name), item->tab().tabTitle());
        EXPECT_EQ(tab->state().selected, item->isSelected());
        EXPECT_TRUE(tab->state().selectable);
    }
    // The press action selects the tab, as a click does.
    QAccessibleInterface *second = QAccessible::queryAccessibleInterface(items.at(1));
    // open() left the first tab selected, so pressing the second has something to change.
    second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window.tabs().selectedID(), items.at(1)->tab().id());
    // Asked of the interface taken before the press: its state has to be worked out on each call
    // and not kept from when it was made.
    EXPECT_TRUE(second->state().selected);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(items.at(0))->state().selected);
}

// A screen reader asks for the tabs as soon as the selection moves, before the event
// loop turns: by then a new tab is in the list, and a closed one gone from it, whether
// the model or its own close button closed it.
TEST_F(AccessibilityTest, AClosedTabLeavesTheTabListAtOnce)
{
    BrowserWindow &window = open();
    // The third tab beside the two from open(), so that two can be closed and one is left to
    // compare.
    window.tabs().newTab(dir / "Fotos");
    // Reads the tabs as a screen reader would, in the order of the tree. Children with another
    // role and hidden ones are passed over, so a closed tab counts as gone if it is hidden, even
    // while its widget still exists.
    const auto tabNames = [&] {
        QStringList names;
        QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(&window.tabStrip());
        for (int i = 0; i < strip->childCount(); ++i) {
            QAccessibleInterface *child = strip->child(i);
            if (child->role() == QAccessible::PageTab && !child->state().invisible)
                names.append(child->text(QAccessible::Name));
        }
        return names;
    };
    // The model's own account in the model's order, so comparing the two lists checks the order as
    // well as the names.
    const auto openTitles = [&] {
        QStringList titles;
        for (ExplorerModel *tab : window.tabs().tabs())
            titles.append(tab->tabTitle());
        return titles;
    };
    ASSERT_EQ(tabNames().size(), 3);

    // The selected tab, closed through the model: the selection moves on.
    QStringList heardOnSelection;
    // The names are taken inside the signal, while closeTab is still running. Were the signal not
    // sent, the list would stay empty and differ from the two titles left.
    const QMetaObject::Connection listen = QObject::connect(
        &window.tabs(), &TabsModel::selectedIDChanged, &window, [&] { heardOnSelection = tabNames(); });
    window.tabs().closeTab(window.tabs().selectedID());
    EXPECT_EQ(heardOnSelection, openTitles());
    EXPECT_EQ(tabNames(), openTitles());
    // The lambda writes to locals of this test, while the window lives on until the fixture goes;
    // the connection must not outlast them. It also keeps the next close out of heardOnSelection.
    QObject::disconnect(listen);

    // Another, by its close button.
    window.tabStrip().items().last()->closeButton()->click();
    // Three tabs less the two closed. No event loop has run since the click, so the button's own
    // path has to take the tab out at once too.
    EXPECT_EQ(tabNames().size(), 1);
    EXPECT_EQ(tabNames(), openTitles());
    // One turn of the event loop lets posted work run; the list must read the same after it.
    QTest::qWait(0);
    EXPECT_EQ(tabNames(), openTitles());
}

// Checks the grid's tree against the list model row by row, then the browser's tree for which of
// its two views it holds. The interfaces are taken once and asked again after the selection
// changes.
TEST_F(AccessibilityTest, TheGridHasOneItemPerFileNamedByItAndOnlyTheShownViewIsInTheTree)
{
    BrowserWindow &window = open();
    ExplorerModel &tab = selectedTab(window);
    tab.setViewMode(ViewMode::mediumIcons);
    FileBrowserView *browser = window.tabView()->browser();
    ASSERT_TRUE(browser && browser->iconGridView());
    IconGridView *grid = browser->iconGridView();
    const FileListModel &list = browser->listModel();

    QAccessibleInterface *gridInterface = QAccessible::queryAccessibleInterface(grid);
    ASSERT_TRUE(gridInterface);
    EXPECT_EQ(gridInterface->role(), QAccessible::List);
    // Exactly as many children as rows: anything else in the list, such as a separate item for a
    // size or a date, would break the match of child number and row used below.
    ASSERT_EQ(gridInterface->childCount(), list.rowCount());
    for (int row = 0; row < list.rowCount(); ++row) {
        QAccessibleInterface *item = gridInterface->child(row);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name), list.item(row).name);
        // A screen reader moves both down and up the tree, so parent and index must lead back to
        // where child() came from.
        EXPECT_EQ(item->parent(), gridInterface);
        EXPECT_EQ(gridInterface->indexOfChild(item), row);
    }
    // Kind, size and date travel in the description, not as items of their own.
    const int report = *list.rowOf(dir / "Relatório.txt");
    const QString description = gridInterface->child(report)->text(QAccessible::Description);
    EXPECT_TRUE(
        description.contains(list.index(report, list.columnIndex(FileListModel::Column::kind)).data().toString()))
        << description.toStdString();
    // The 1500 bytes the fixture wrote, rounded to whole units.
    EXPECT_TRUE(description.contains(QStringLiteral("2 KB"))) << description.toStdString();

    // Selecting shows in the item's state, through the selection the views share.
    tab.setSelection({dir / "Relatório.txt"});
    EXPECT_TRUE(gridInterface->child(report)->state().selected);

    // The browser lists the grid and not the table behind it, though the table was built.
    tab.setViewMode(ViewMode::details);
    tab.setViewMode(ViewMode::mediumIcons);
    ASSERT_TRUE(browser->detailsView());
    QAccessibleInterface *content = QAccessible::queryAccessibleInterface(browser);
    // Compared by the objects behind the interfaces, so that the views themselves can be looked
    // for.
    QList<QObject *> children;
    for (int i = 0; i < content->childCount(); ++i)
        children.append(content->child(i)->object());
    EXPECT_TRUE(children.contains(grid));
    EXPECT_FALSE(children.contains(browser->detailsView()));
    // The lookup from child to index must agree with the listing: a table that is not among the
    // children has no place there either.
    EXPECT_EQ(content->indexOfChild(QAccessible::queryAccessibleInterface(browser->detailsView())), -1);
}

// Takes three sheets one after another on the same view. Each is awaited by its type before it is
// read, and the first two are awaited again until gone, so that the next one opens on a view
// without a sheet.
TEST_F(AccessibilityTest, SheetsNameTheirFieldsAndThePreviewReadsOldAndNewNames)
{
    BrowserWindow &window = open();
    ExplorerModel &tab = selectedTab(window);
    ExplorerView &view = *window.tabView();

    // Two files, because renaming several at once is what brings up the batch sheet.
    tab.setSelection({dir / "notas.md", dir / "Relatório.txt"});
    tab.renameSelection();
    ASSERT_TRUE(waitUntil([&] { return view.sheets().shown<BatchRenameSheet>() != nullptr; }));
    BatchRenameSheet *rename = view.sheets().shown<BatchRenameSheet>();
    EXPECT_EQ(unnamedControls(*rename), QStringList());
    // The numbering fields too, which show only while numbering.
    rename->numberingToggle()->setChecked(true);
    EXPECT_EQ(unnamedControls(*rename), QStringList());
    // Numbering goes off again so that the preview read below comes from find and replace alone.
    rename->numberingToggle()->setChecked(false);
    QTest::keyClicks(rename->replaceField(), "x");
    // The text "notas" is found in "notas.md" and not in "Relatório.txt", so one of the two has a
    // new name to preview, "x.md".
    QTest::keyClicks(rename->findField(), "notas");
    const QModelIndex first = rename->findChild<QListView *>()->model()->index(0, 0);
    // Qt's item views give this role to a screen reader as the item's name, so it has to carry
    // both the row's shown text and the new name.
    const QString line = first.data(Qt::AccessibleTextRole).toString();
    EXPECT_TRUE(line.contains(first.data(Qt::DisplayRole).toString())) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("novo nome"))) << line.toStdString();
    rename->reject();
    ASSERT_TRUE(waitUntil([&] { return view.sheets().shown<BatchRenameSheet>() == nullptr; }));

    tab.showProperties({dir / "Relatório.txt"});
    ASSERT_TRUE(waitUntil([&] { return view.sheets().shown<PropertiesSheet>() != nullptr; }));
    EXPECT_EQ(unnamedControls(*view.sheets().shown<PropertiesSheet>()), QStringList());
    view.sheets().shown<PropertiesSheet>()->reject();
    ASSERT_TRUE(waitUntil([&] { return view.sheets().shown<PropertiesSheet>() == nullptr; }));

    tab.setShowConnectServer(true);
    ASSERT_TRUE(waitUntil([&] { return view.sheets().shown<ConnectServerSheet>() != nullptr; }));
    EXPECT_EQ(unnamedControls(*view.sheets().shown<ConnectServerSheet>()), QStringList());
}

// Reads the real disks of the machine, so it expects no particular content, only that whatever is
// listed has a name. The walk is done with the sections as they open and again with them unfolded.
TEST_F(AccessibilityTest, TheDiskDetailsSheetNamesEveryControlOfTheRootVolumesReport)
{
    BrowserWindow &window = open();
    ExplorerView &view = *window.tabView();
    selectedTab(window).setDiskInfoTarget(DiskInfoTarget{QUuid::createUuid(), FilePath("/")});
    DiskInfoView *sheet = nullptr;
    // The whole report of this machine: its disks, partitions, volumes and swap files.
    ASSERT_TRUE(waitUntil(
        [&] {
            // Fetched again on each try, as the sheet appears only after a while; the report then
            // has up to a minute to load.
            sheet = view.sheets().shown<DiskInfoView>();
            return sheet && !sheet->isLoading();
        },
        60000));
    EXPECT_EQ(unnamedControls(*sheet), QStringList());
    // Unfolds each section that has a checkable button. On a tool button that is not checkable,
    // setChecked does nothing, so the others need no filter.
    for (QToolButton *disclosure : sheet->findChildren<QToolButton *>())
        disclosure->setChecked(true);
    EXPECT_EQ(unnamedControls(*sheet), QStringList());
}

// Covers what lies outside the file views: the viewer over the window, and then the settings and
// about windows, which are opened by their commands as a menu would.
TEST_F(AccessibilityTest, TheViewersControlsAreNamedAndTheProgramsWindowsAreWindows)
{
    BrowserWindow &window = open();
    ExplorerView &view = *window.tabView();
    selectedTab(window).openInViewer(dir / "praia.png");
    ASSERT_TRUE(view.mediaViewer().viewer());
    EXPECT_EQ(unnamedControls(*view.mediaViewer().viewer()), QStringList());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(view.mediaViewer().viewer()->nameLabel())->text(QAccessible::Name),
        QStringLiteral("praia.png"));
    selectedTab(window).closeViewer();

    for (const char *command : {command::settings, command::about}) {
        SCOPED_TRACE(command);
        QAction *action = window.commands().action(QLatin1String(command));
        ASSERT_TRUE(action);
        action->trigger();
        QWidget *shown = QApplication::activeWindow();
        ASSERT_TRUE(waitUntil([&] {
            // The active window can be null while activation passes from one window to the next,
            // so both that and the browser window mean waiting on.
            shown = QApplication::activeWindow();
            return shown && shown != &window;
        }));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(shown);
        // The settings are a dialog, which is announced as one.
        EXPECT_TRUE(iface->role() == QAccessible::Window || iface->role() == QAccessible::Dialog) << iface->role();
        EXPECT_EQ(iface->text(QAccessible::Name), shown->windowTitle());
        shown->close();
        window.activateWindow();
        // The browser must be active again before the next round. Otherwise the window just closed
        // might still count as the active one and be taken for the one the next command opens.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
}

// Scans the small test folder and walks the page once there is a result, with one file selected.
TEST_F(AccessibilityTest, EveryControlOfTheDiskUsagePageHasAName)
{
    BrowserWindow &window = open();
    ExplorerModel &tab = selectedTab(window);
    tab.showDiskUsage(dir.path());
    const DiskUsageModel &usage = DiskUsageModel::shared();
    // Both halves are needed: a state other than scanning does not tell whether there is a result
    // to show.
    ASSERT_TRUE(waitUntil([&] { return usage.state() != DiskUsageModel::State::scanning && usage.result(); }, 30000));
    auto *page = qobject_cast<DiskUsageView *>(window.tabView()->page());
    ASSERT_TRUE(page);
    // With a selection, so that its bar shows too.
    page->select(dir / "notas.md", 1, Qt::NoModifier);
    EXPECT_EQ(unnamedControls(window), QStringList());
    // Lets the model's background work end before the fixture takes the window and the folder
    // away.
    DiskUsageModel::waitForBackgroundWork();
}

// The monitor on this machine's own figures and processes: every control named, each
// choice (tab, section, scope) a button that says whether it is the chosen one, and the
// processes table read by its column titles with the chosen row marked.
TEST_F(AccessibilityTest, EveryControlOfTheMonitorIsNamedAndItsChoicesSayWhichIsChosen)
{
    // A tab or section saved earlier would decide where the page opens; without the keys it opens
    // on its defaults, which the checks below count on.
    UserDefaults::shared().remove(QLatin1String(MonitorView::tabKey));
    UserDefaults::shared().remove(QLatin1String(PerformanceView::sectionKey));
    BrowserWindow &window = open();
    selectedTab(window).showMonitorPage();
    auto *page = qobject_cast<MonitorView *>(window.tabView()->page());
    ASSERT_TRUE(page);
    // Checks a group of buttons of which one is chosen: that one must say checked and each of the
    // others unchecked, so a group with two marked fails. An ASSERT in here leaves only the
    // lambda, and the test goes on.
    const auto expectChoices = [](const QList<QAbstractButton *> &buttons, QAbstractButton *chosen) {
        for (QAbstractButton *button : buttons) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
            ASSERT_TRUE(iface);
            SCOPED_TRACE(iface->text(QAccessible::Name).toStdString());
            // One choice of several, read with its checked state: the cards as radio
            // buttons, the switches' tool buttons as Qt names checkable ones.
            EXPECT_TRUE(iface->role() == QAccessible::RadioButton || iface->role() == QAccessible::CheckBox)
                << iface->role();
            EXPECT_TRUE(iface->state().checkable);
            EXPECT_EQ(bool(iface->state().checked), button == chosen);
        }
    };

    // Chooses each section in turn and checks all the cards every time, so a card that stays
    // marked after the choice has moved on is caught.
    for (PerformanceView::Section section : PerformanceView::sections) {
        SCOPED_TRACE(PerformanceView::rawValue(section).toStdString());
        ASSERT_TRUE(page->performance());
        page->performance()->setSection(section);
        EXPECT_EQ(unnamedControls(window), QStringList());
        QList<QAbstractButton *> cards;
        for (PerformanceView::Section each : PerformanceView::sections)
            cards.append(page->performance()->card(each));
        expectChoices(cards, page->performance()->card(section));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(cards.first())->text(QAccessible::Name),
            PerformanceView::title(PerformanceView::Section::cpu));
    }
    // The disk pane's "Detalhes" say which volume they are for.
    for (QAbstractButton *details : page->performance()->detail()->findChildren<QAbstractButton *>()) {
        // These buttons share one text, so the name cannot tell them apart and the description has
        // to.
        if (details->text() == QLatin1String("Detalhes")) {
            EXPECT_FALSE(QAccessible::queryAccessibleInterface(details)->text(QAccessible::Description).isEmpty());
        }
    }
    const QList<QAbstractButton *> tabs{page->tabSwitch()->button(0), page->tabSwitch()->button(1)};
    expectChoices(tabs, tabs.at(0));

    page->setTab(MonitorView::Tab::processes);
    ProcessesView *processes = page->processes();
    ASSERT_TRUE(processes);
    // The first list of processes arrives some time after the tab opens; selecting before that
    // would find no row.
    ASSERT_TRUE(waitUntil([&] { return !processes->isWaiting(); }, 20000)) << "no process list";
    processes->setScope(ProcessScope::all);
    // The test's own process is sure to be running and its number is known, so it can be chosen on
    // any machine. The scope is widened first so that no narrower one hides it.
    const qint32 mine = qint32(QCoreApplication::applicationPid());
    processes->select(mine);
    EXPECT_EQ(unnamedControls(window), QStringList());
    expectChoices(tabs, tabs.at(1));
    // The scope's enum value serves as the button's number, so the switch must keep its buttons in
    // the order of the enum.
    expectChoices(
        {processes->scopeSwitch()->button(0), processes->scopeSwitch()->button(1), processes->scopeSwitch()->button(2)},
        processes->scopeSwitch()->button(int(ProcessScope::all)));

    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(processes->table());
    ASSERT_TRUE(table && table->tableInterface());
    EXPECT_EQ(table->role(), QAccessible::Table);
    QStringList columns;
    // The titles a screen reader reads with each cell, compared as one list so that their order
    // counts too.
    for (int column = 0; column < table->tableInterface()->columnCount(); ++column)
        columns.append(table->tableInterface()->columnDescription(column));
    EXPECT_EQ(columns,
        (QStringList{QStringLiteral("Nome"), QStringLiteral("% CPU"), QStringLiteral("Memória"),
            QStringLiteral("Threads"), QStringLiteral("PID"), QStringLiteral("Usuário")}));
    ASSERT_GT(table->tableInterface()->rowCount(), 1);
    // value(0) gives an invalid index when nothing is selected, which the next line catches;
    // first() on an empty list would not.
    const QModelIndex chosen = processes->table()->selectionModel()->selectedRows().value(0);
    ASSERT_TRUE(chosen.isValid());
    QAccessibleInterface *pidCell = table->tableInterface()->cellAt(chosen.row(), ProcessTableModel::pidColumn);
    ASSERT_TRUE(pidCell);
    // Ties the three accounts together: the row marked in the table's selection is the one whose
    // cell reads the number asked for.
    EXPECT_EQ(pidCell->text(QAccessible::Name), QString::number(mine));
    EXPECT_TRUE(pidCell->state().selected);
    // Only checked for having a name, since what the process is called depends on the program the
    // tests are built into.
    EXPECT_FALSE(table->tableInterface()
                     ->cellAt(chosen.row(), ProcessTableModel::nameColumn)
                     ->text(QAccessible::Name)
                     .isEmpty());
    // Cleared again because the test moved to the processes tab, and the next page should open on
    // its default.
    UserDefaults::shared().remove(QLatin1String(MonitorView::tabKey));
}

// The dumps people read when they check the tree by ear: the window, the table, the
// grid and the properties sheet, each holding what a screen reader must say there.
// QB_ACCESSIBILITY_DUMP names a file to write them to.
TEST_F(AccessibilityTest, TheTreeDumpReadsTheWindowTheTableTheGridAndTheSheet)
{
    BrowserWindow &window = open();
    ExplorerModel &tab = selectedTab(window);
    ExplorerView &view = *window.tabView();
    FileBrowserView &browser = *view.browser();
    // Selected before the dumps are taken, so that the table has a "selected" state to read out.
    tab.setSelection({dir / "notas.md"});
    QStringList dumps;
    // Makes one dump, keeps it under a title as a fenced Markdown block for the file, and returns
    // the bare text for the checks.
    const auto take = [&](const char *title, QWidget &root, int childrenShown) {
        const QString text = accessibilityDump(root, childrenShown);
        dumps.append(QStringLiteral("### %1\n```\n%2\n```").arg(QLatin1String(title), text));
        return text;
    };

    const QString main = take("Main window", window, 12);
    EXPECT_TRUE(main.contains(QStringLiteral("PageTabList"))) << main.toStdString();

    ASSERT_TRUE(browser.detailsView());
    // The limit has to be wide enough to reach "notas.md", which the checks below look for:
    // children beyond it appear only as a count.
    const QString table = take("Details table", *browser.detailsView(), 16);
    EXPECT_TRUE(table.contains(QStringLiteral("Table"))) << table.toStdString();
    EXPECT_TRUE(table.contains(QStringLiteral("\"notas.md\""))) << table.toStdString();
    EXPECT_TRUE(table.contains(QStringLiteral("selected"))) << table.toStdString();

    tab.setViewMode(ViewMode::mediumIcons);
    ASSERT_TRUE(browser.iconGridView());
    // Eight is more than the folder's four entries, so none falls under the count of the rest and
    // the loop below can look for each one.
    const QString grid = take("Icon grid", *browser.iconGridView(), 8);
    const FileListModel &list = browser.listModel();
    for (int row = 0; row < list.rowCount(); ++row)
        EXPECT_TRUE(grid.contains(QStringLiteral("ListItem \"%1\" — ").arg(list.item(row).name))) << grid.toStdString();

    tab.showProperties({dir / "Relatório.txt"});
    ASSERT_TRUE(waitUntil([&] { return view.sheets().shown<PropertiesSheet>() != nullptr; }));
    const QString sheet = take("Properties sheet", *view.sheets().shown<PropertiesSheet>(), 12);
    EXPECT_TRUE(sheet.contains(QStringLiteral("Relatório.txt"))) << sheet.toStdString();

    // Without the variable the test makes its checks and writes nothing. With it, a path that
    // cannot be opened fails the test, and an existing file is replaced.
    if (const QString path = qEnvironmentVariable("QB_ACCESSIBILITY_DUMP"); !path.isEmpty()) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(dumps.join(QLatin1String("\n\n")).toUtf8() + '\n');
    }
}

} // namespace
