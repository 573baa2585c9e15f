// The browser window driven by the keyboard alone: after every step the keys land on a
// control that can be seen and that answers the arrow keys, Tab reaches every part of
// the window, the sidebar walks without opening rows, and the viewer keeps the keys
// while it is open.
#include "model/explorer_model.h"
#include "model/tabs_model.h"
#include "platform/desktop/user_folders.h"
#include "platform/fs/file_status.h"
#include "platform/settings/user_defaults.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/adapters/command_ids.h"
#include "views/adapters/file_list_model.h"
#include "views/adapters/sidebar_model.h"
#include "views/files/details_view.h"
#include "views/files/file_browser_view.h"
#include "views/files/media_viewer.h"
#include "views/files/quick_look_window.h"
#include "views/files/rename_field.h"
#include "views/files/inline_rename.h"
#include "views/widgets/hover_button.h"
#include "views/widgets/tool_button.h"
#include "views/window/address_bar.h"
#include "views/window/application_shell.h"
#include "views/window/browser_window.h"
#include "views/window/command_bar.h"
#include "views/window/command_registry.h"
#include "views/window/explorer_view.h"
#include "views/window/sidebar_view.h"
#include "views/window/status_bar.h"
#include "views/window/tab_strip.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "views/qt_printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

void writeImage(const FilePath &path, QColor colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path.toString(), "PNG"));
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

QString describe(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    return QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName() + u' '
        + widget->toolTip();
}

// The window's first tab opens on `folder`: "lastFolder" as the start page.
void startIn(const FilePath &folder)
{
    UserDefaults::shared().setString(QStringLiteral("startPage"), QStringLiteral("lastFolder"));
    UserDefaults::shared().setString(QStringLiteral("lastFolder"), folder.toString());
}

class KeyboardTest : public ::testing::Test {
protected:
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(focused() ? focused() : window, key, modifiers);
    }
    ExplorerModel &tab() const { return *window->tabs().selected(); }
    FileBrowserView &browser() const { return *window->tabView()->browser(); }
    DetailsView *table() const { return browser().detailsView(); }

    // The tab lists `folder` with `rows` rows in its table.
    void waitForListing(const FilePath &folder, int rows)
    {
        ASSERT_TRUE(waitUntil([&] {
            return tab().currentURL() == folder && window->tabView()->browser() && table()
                && browser().contentWidget() == table() && table()->model()->rowCount() == rows;
        })) << folder.toString().toStdString();
    }

    // Starts the program in `folder` and waits for its window and the folder's `rows` rows.
    void openWindowIn(const FilePath &folder, int rows)
    {
        startIn(folder);
        window = shell.openBrowserWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        waitForListing(folder, rows);
    }

    // The keys are on the selected tab's table, on `row`; Down and Up move its current
    // row there and back.
    void expectKeysOnTable(int row)
    {
        ASSERT_TRUE(waitUntil([&] { return focused() == table(); })) << describe(focused()).toStdString();
        EXPECT_TRUE(table()->isVisible());
        EXPECT_EQ(table()->currentIndex().row(), row);
        const int rows = table()->model()->rowCount();
        ASSERT_GE(rows, 2);
        const Qt::Key away = row + 1 < rows ? Qt::Key_Down : Qt::Key_Up;
        const Qt::Key back = away == Qt::Key_Down ? Qt::Key_Up : Qt::Key_Down;
        press(away);
        EXPECT_EQ(table()->currentIndex().row(), away == Qt::Key_Down ? row + 1 : row - 1);
        press(back);
        EXPECT_EQ(table()->currentIndex().row(), row);
    }

    // Once a menu closed, the window has the keys again. The test platform leaves no
    // window active after a popup or another window closes, which a desktop never
    // does: the test gives the activation back, and the window's focus is then what
    // it was before.
    void backFromPopup()
    {
        ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() == nullptr; }));
        qb::test::processReadyEvents();
        if (!window->isActiveWindow()) {
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        }
        qb::test::processReadyEvents();
    }

    // Runs `then` on the context menu once it shows: the menu runs a loop of its own,
    // which the key that opens it waits for.
    static void whenMenuShows(std::function<void(QMenu &)> then)
    {
        auto *poll = new QTimer;
        auto tries = std::make_shared<int>(0);
        QObject::connect(poll, &QTimer::timeout, [poll, tries, then = std::move(then)] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (menu && menu->isVisible() && !menu->actions().isEmpty()) {
                poll->stop();
                poll->deleteLater();
                then(*menu);
            } else if (++*tries > 500) {
                poll->stop();
                poll->deleteLater();
            }
        });
        poll->start(10);
    }

    int rowOf(const FilePath &path) const { return browser().listModel().rowOf(path).value_or(-1); }

    ApplicationShell shell{{}};
    BrowserWindow *window = nullptr;
};

TEST_F(KeyboardTest, EveryStepOfAWalkWithoutMouseLeavesTheKeysOnAVisibleControlThatAnswersArrows)
{
    TestDir dir;
    const FilePath docs = dir.createDir("Docs");
    dir.createDir("Docs/Archive");
    const FilePath reports = dir.createDir("Docs/Reports");
    dir.createFile("Docs/Reports/q1.txt", "1");
    dir.createFile("Docs/Reports/q2.txt", "2");
    dir.createFile("Docs/readme.txt", "r");
    const FilePath pictures = dir.createDir("Pictures");
    writeImage(pictures.child(QByteArray("one.png")), Qt::red);
    writeImage(pictures.child(QByteArray("two.png")), Qt::blue);
    dir.createFile("zeta.txt", "z");
    // The test's own home, where a new tab opens.
    const FilePath home = homeFolder();
    for (const char *name : {"first.txt", "second.txt"})
        QFile(home.child(QByteArray(name)).toString()).open(QIODevice::WriteOnly);
    // Start: the keys are on the first item of the files, not on the sidebar.
    ASSERT_NO_FATAL_FAILURE(openWindowIn(dir.path(), 3));
    expectKeysOnTable(0);

    // Ctrl+L, a folder typed, Return.
    press(Qt::Key_L, Qt::ControlModifier);
    QLineEdit *path = window->tabView()->addressBar()->pathField();
    ASSERT_TRUE(waitUntil([&] { return focused() == path; }));
    QTest::keyClicks(path, docs.toString());
    press(Qt::Key_Return);
    waitForListing(docs, 3);
    expectKeysOnTable(0);

    // Down, Return into a subfolder; Alt+Up back out of it, onto it.
    ASSERT_EQ(rowOf(reports), 1);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    waitForListing(reports, 2);
    expectKeysOnTable(0);
    press(Qt::Key_Up, Qt::AltModifier);
    waitForListing(docs, 3);
    expectKeysOnTable(rowOf(reports));

    // F2, a new name, Return: back on the table, on the renamed folder.
    press(Qt::Key_F2);
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<RenameField *>(focused()) != nullptr; }));
    EXPECT_TRUE(focused()->isVisible());
    QTest::keyClicks(focused(), QStringLiteral("Minutes"));
    press(Qt::Key_Return);
    const FilePath minutes = docs.child(QByteArray("Minutes"));
    ASSERT_TRUE(waitUntil([&] { return rowOf(minutes) >= 0; }));
    expectKeysOnTable(rowOf(minutes));

    // Ctrl+T: the new tab's files (the home folder); Ctrl+Tab: the first tab's again.
    press(Qt::Key_T, Qt::ControlModifier);
    waitForListing(home, 2);
    expectKeysOnTable(0);
    press(Qt::Key_Tab, Qt::ControlModifier);
    waitForListing(docs, 3);
    expectKeysOnTable(rowOf(minutes));

    // Tab to the sidebar: on the folder's row, which the arrows leave without opening
    // anything. Three rows down, past the folder's two, lies "Pictures", and Return
    // opens it.
    SidebarView *sidebar = window->tabView()->sidebarView();
    for (int presses = 0; presses < 60 && focused() != sidebar; ++presses) {
        press(Qt::Key_Tab);
        ASSERT_NE(focused(), nullptr);
        EXPECT_TRUE(focused()->isVisible()) << describe(focused()).toStdString();
    }
    ASSERT_EQ(focused(), sidebar) << describe(focused()).toStdString();
    SidebarModel &rows = sidebar->sidebarModel();
    ASSERT_EQ(rows.url(sidebar->currentIndex()), docs);
    // Open since "Reports" was shown: the tree is disclosed down to the folders shown.
    ASSERT_TRUE(waitUntil([&] { return rows.rowCount(sidebar->currentIndex()) == 2; }));
    EXPECT_TRUE(sidebar->isExpanded(sidebar->currentIndex()));
    for (int step = 0; step < 3; ++step)
        press(Qt::Key_Down);
    EXPECT_EQ(rows.url(sidebar->currentIndex()), pictures);
    EXPECT_EQ(tab().currentURL(), docs);
    press(Qt::Key_Return);
    waitForListing(pictures, 2);
    expectKeysOnTable(0);

    // Space on an image: Quick Look takes the keys and Right pages; Escape gives them
    // back to the table.
    press(Qt::Key_Home);
    ASSERT_EQ(tab().selection(), QSet<FilePath>{pictures.child(QByteArray("one.png"))});
    press(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<QuickLookWindow *>(focused()) != nullptr; }))
        << describe(focused()).toStdString();
    EXPECT_TRUE(focused()->isVisible());
    EXPECT_EQ(tab().quickLookURL(), pictures.child(QByteArray("one.png")));
    press(Qt::Key_Right);
    EXPECT_EQ(tab().quickLookURL(), pictures.child(QByteArray("two.png")));
    press(Qt::Key_Escape);
    EXPECT_FALSE(tab().quickLookURL());
    EXPECT_FALSE(window->tabView()->findChild<QuickLookWindow *>()->isVisible());
    backFromPopup();
    expectKeysOnTable(0);

    // The menu key: the menu of the selection, asked of the table at its current row;
    // once it closes the keys are on the table again.
    QSignalSpy asked(table(), &DetailsView::contextMenuRequested);
    whenMenuShows([](QMenu &menu) { QTest::keyClick(&menu, Qt::Key_Escape); });
    press(Qt::Key_Menu);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().first().value<QSet<FilePath>>(), tab().selection());
    const QPoint at = asked.first().at(1).toPoint();
    EXPECT_TRUE(table()->visualRect(table()->currentIndex()).contains(table()->viewport()->mapFromGlobal(at)));
    backFromPopup();
    expectKeysOnTable(0);
}

TEST_F(KeyboardTest, TheViewerKeepsTabInsideItAndGivesTheKeysBackWhenItCloses)
{
    TestDir dir;
    writeImage(dir / "one.png", Qt::red);
    writeImage(dir / "two.png", Qt::blue);
    ASSERT_NO_FATAL_FAILURE(openWindowIn(dir.path(), 2));
    press(Qt::Key_End);
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return window->tabView()->mediaViewer().viewer() != nullptr; }));
    MediaViewer *viewer = window->tabView()->mediaViewer().viewer();
    ASSERT_TRUE(waitUntil([&] { return focused() == viewer; }));

    // Forwards and backwards, Tab never leaves the viewer for the tab behind it, and
    // visits its toolbar's buttons.
    QSet<QWidget *> visited;
    for (const Qt::KeyboardModifiers direction : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        for (int presses = 0; presses < 12; ++presses) {
            press(Qt::Key_Tab, direction);
            ASSERT_TRUE(focused() == viewer || viewer->isAncestorOf(focused())) << describe(focused()).toStdString();
            EXPECT_TRUE(focused()->isVisible());
            visited.insert(focused());
        }
    }
    EXPECT_TRUE(visited.contains(viewer->toolbarButton(QStringLiteral("trash"))));
    EXPECT_TRUE(visited.contains(viewer->toolbarButton(QStringLiteral("chevron.left"))));

    // Escape closes it from wherever the keys are in it.
    press(Qt::Key_Tab);
    ASSERT_NE(focused(), viewer);
    press(Qt::Key_Escape);
    EXPECT_FALSE(tab().viewerURL());
    expectKeysOnTable(1);
}

TEST_F(KeyboardTest, TabReachesTheTabsTheBarsTheCrumbsAndTheViewButtonsInScreenOrder)
{
    TestDir dir;
    const FilePath folder = dir.createDir("Folder");
    dir.createFile("Folder/a.txt", "a");
    dir.createFile("Folder/b.txt", "b");
    ASSERT_NO_FATAL_FAILURE(openWindowIn(folder, 2));
    expectKeysOnTable(0);
    press(Qt::Key_Home); // something selected: the bar's file buttons are on
    ASSERT_EQ(tab().selection().size(), 1);

    ExplorerView &view = *window->tabView();
    QList<QWidget *> walk;
    for (int presses = 0; presses < 80; ++presses) {
        press(Qt::Key_Tab);
        if (focused() == table())
            break;
        ASSERT_NE(focused(), nullptr);
        EXPECT_TRUE(focused()->isVisible()) << describe(focused()).toStdString();
        walk.append(focused());
    }
    QStringList names;
    for (const QWidget *widget : walk)
        names.append(describe(widget));
    ASSERT_EQ(focused(), table()) << "Tab never came back to the files";
    SCOPED_TRACE(names.join(u',').toStdString());
    const auto at = [&](const QWidget *widget) { return walk.indexOf(const_cast<QWidget *>(widget)); };

    const QList<QWidget *> wanted{
        window->tabStrip().items().first(),
        window->tabStrip().newTabButton(),
        view.addressBar()->crumbs().last()->findChild<QAbstractButton *>(),
        view.addressBar()->searchField(),
        view.commandBar()->cutButton(),
        view.commandBar()->moreButton(),
        view.sidebarView(),
        view.statusBar()->modeButton(ViewMode::details),
        view.statusBar()->modeButton(ViewMode::extraLargeIcons),
    };
    for (const QWidget *widget : wanted)
        EXPECT_GE(at(widget), 0) << describe(widget).toStdString();
    // After the files come the status bar's buttons, then the strip at the top, and so
    // down the window to the sidebar just before the files.
    EXPECT_EQ(at(view.statusBar()->modeButton(ViewMode::details)), 0);
    EXPECT_LT(at(view.statusBar()->modeButton(ViewMode::extraLargeIcons)), at(window->tabStrip().items().first()));
    EXPECT_LT(at(window->tabStrip().newTabButton()), at(view.addressBar()->searchField()));
    EXPECT_LT(at(view.addressBar()->searchField()), at(view.commandBar()->cutButton()));
    EXPECT_EQ(walk.last(), view.sidebarView());

    // Shift+Tab goes back the same way; Space presses the button it stops on.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), view.sidebarView());
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), table());
    for (int presses = 0; presses < 2; ++presses)
        press(Qt::Key_Tab);
    ASSERT_EQ(focused(), view.statusBar()->modeButton(ViewMode::largeIcons));
    press(Qt::Key_Space);
    EXPECT_EQ(tab().viewMode(), ViewMode::largeIcons);
}

TEST_F(KeyboardTest, KeysForHiddenItemsTheMenuBarAndTheSidebarsRows)
{
    TestDir dir;
    const FilePath folder = dir.createDir("Folder");
    dir.createDir("Folder/Plans");
    dir.createFile("Folder/Plans/plan.txt", "p");
    dir.createFile("Folder/a.txt", "a");
    dir.createFile("Folder/.hidden", "h");
    ASSERT_NO_FATAL_FAILURE(openWindowIn(folder, 2));

    // Ctrl+H lists hidden items and the menus' entry shows it checked; again hides them.
    QAction *hidden = window->commands().action(QLatin1String(command::showHidden));
    press(Qt::Key_H, Qt::ControlModifier);
    waitForListing(folder, 3);
    EXPECT_TRUE(hidden->isChecked());
    press(Qt::Key_H, Qt::ControlModifier);
    waitForListing(folder, 2);
    EXPECT_FALSE(hidden->isChecked());
    EXPECT_EQ(focused(), table());

    // In the sidebar Left and Right fold and unfold, typed letters only move the
    // current row, Shift+F10 opens the row's menu and Space opens the row.
    SidebarView *sidebar = window->tabView()->sidebarView();
    sidebar->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitUntil([&] { return focused() == sidebar; }));
    SidebarModel &rows = sidebar->sidebarModel();
    const QModelIndex folderRow = sidebar->currentIndex();
    ASSERT_EQ(rows.url(folderRow), folder);
    press(Qt::Key_Right);
    ASSERT_TRUE(waitUntil([&] { return sidebar->isExpanded(folderRow) && rows.rowCount(folderRow) == 1; }));
    press(Qt::Key_Left);
    EXPECT_FALSE(sidebar->isExpanded(folderRow));
    press(Qt::Key_Right);
    EXPECT_TRUE(sidebar->isExpanded(folderRow));

    QTest::keyClicks(sidebar, QStringLiteral("Pla"));
    const FilePath plans = folder.child(QByteArray("Plans"));
    EXPECT_EQ(rows.url(sidebar->currentIndex()), plans);
    EXPECT_EQ(tab().currentURL(), folder);
    const QModelIndexList marked = sidebar->selectionModel()->selectedIndexes();
    ASSERT_EQ(marked.size(), 1);
    EXPECT_EQ(rows.url(marked.first()), folder);

    QStringList entries;
    whenMenuShows([&](QMenu &menu) {
        for (const QAction *entry : menu.actions())
            entries.append(entry->text());
        menu.close();
    });
    press(Qt::Key_F10, Qt::ShiftModifier);
    backFromPopup();
    EXPECT_TRUE(entries.contains(QStringLiteral("Abrir em nova aba"))) << entries.join(u'|').toStdString();
    EXPECT_EQ(tab().currentURL(), folder);
    EXPECT_EQ(focused(), sidebar);

    press(Qt::Key_Space);
    waitForListing(plans, 1);
    EXPECT_EQ(focused(), table());

    // F10 opens the menu bar's first menu; the menus' titles carry their letters.
    QMenuBar *bar = window->menuBar();
    for (QAction *menu : bar->actions())
        EXPECT_TRUE(menu->text().contains(u'&')) << menu->text().toStdString();
    press(Qt::Key_F10);
    ASSERT_TRUE(waitUntil([&] { return QApplication::activePopupWidget() != nullptr; }));
    EXPECT_EQ(QApplication::activePopupWidget(), bar->actions().first()->menu());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return QApplication::activePopupWidget() == nullptr; }));
}

} // namespace
