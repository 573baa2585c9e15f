// The window's one registry of actions: one action per command, shared by the bar, the
// context menus and the window's menus, with keys that reach the same commands and
// obey the same enabled states.
#include "model/explorer_model.h"
#include "model/tabs_model.h"
#include "items/theme_icons.h"
#include "operations/file_operations.h"
#include "platform/desktop/file_list_mime.h"
#include "platform/fs/file_status.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/interface_language.h"
#include "platform/texts/translations.h"
#include "platform/trash/trash.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/adapters/command_ids.h"
#include "views/adapters/command_states.h"
#include "views/files/file_browser_view.h"
#include "views/widgets/tool_button.h"
#include "views/window/address_bar.h"
#include "views/window/application_shell.h"
#include "views/window/browser_window.h"
#include "views/window/command_bar.h"
#include "views/window/command_registry.h"
#include "views/window/explorer_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QMimeData>
#include <QSet>
#include <QTest>

#include "views/qt_printers.h"
#include "support/listing_wait.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

// Every action a menu holds, submenus included.
QList<QAction *> menuActions(const QMenu &menu)
{
    // Depth first, in menu order: a submenu's own title action goes in just before the entries it
    // opens. The list therefore also holds titles and separators, which a caller that wants only
    // commands has to skip.
    QList<QAction *> actions;
    for (QAction *action : menu.actions()) {
        actions.append(action);
        if (action->menu())
            actions.append(menuActions(*action->menu()));
    }
    return actions;
}

// A folder with "sub" and "notes.txt", shown in the only tab of a window that has the
// focus on its file list.
class CommandRegistryTest : public ::testing::Test {
protected:
    // The checks here are EXPECT because GoogleTest's ASSERT macros return from the function,
    // which a constructor does not allow. A failed setup is therefore reported, and the test body
    // still runs.
    CommandRegistryTest()
    {
        folder = dir.createDir("sub");
        file = dir.createFile("notes.txt", "n");
        // The clipboard belongs to the whole process, so what an earlier test copied would still
        // be there to paste.
        QGuiApplication::clipboard()->clear();
        window = shell.openBrowserWindow();
        tab = window->tabs().newTab(dir.path());
        window->tabs().closeOtherTabs(tab->id());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        // The listing arrives some time after newTab() returns. Two items are "sub" and
        // "notes.txt", so selections made from here on name items the tab already lists.
        EXPECT_TRUE(waitUntil([&] { return tab->items().size() == 2; }));
        focusFiles();
    }

    CommandRegistry &registry() const { return window->commands(); }
    QAction *action(const char *id) const { return registry().action(QLatin1String(id)); }
    // Dereferences without a check, so it needs a tab that has a file browser; focusFiles()
    // asserts that before it calls this.
    FileBrowserView &browser() const { return *window->tabView()->browser(); }

    // Puts the keyboard focus where press() will send its keys. The assertions return from this
    // helper only: after a failure the calling test carries on, with the focus wherever it was.
    void focusFiles()
    {
        // A modal dialog blocks input to the other windows, so one left by an earlier step has to
        // be gone before the window can be activated.
        ASSERT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ASSERT_NE(window->tabView()->browser(), nullptr);
        QWidget *files = browser().contentWidget();
        // An empty folder's notice takes no focus: the file area around it does.
        if (files->focusPolicy() == Qt::NoFocus)
            files = &browser();
        // hasFocus() is true only in the active window, which is why the activation above comes
        // first.
        files->setFocus();
        ASSERT_TRUE(waitUntil([&] { return files->hasFocus(); }));
    }
    // Sends the key to the widget that has the focus, as the keyboard would, so a shortcut is
    // found from there. The window stands in when nothing has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const
    {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        QTest::keyClick(target, key, modifiers);
    }

    // Members are destroyed in reverse order, so the shell goes before the directory object its
    // window was showing. `window` and `tab` are plain pointers obtained through the shell, and
    // the fixture deletes neither.
    TestDir dir;
    FilePath folder;
    FilePath file;
    ApplicationShell shell{{}};
    BrowserWindow *window = nullptr;
    ExplorerModel *tab = nullptr;
};

} // namespace

TEST_F(CommandRegistryTest, EachCommandHasOneActionAndEachKeyOneCommand)
{
    QSet<QAction *> seen;
    for (const QString &id : registry().ids()) {
        QAction *held = registry().action(id);
        ASSERT_NE(held, nullptr) << id.toStdString();
        EXPECT_EQ(held->objectName(), id);
        EXPECT_FALSE(seen.contains(held)) << id.toStdString() << " shares its action";
        seen.insert(held);
    }
    // The set holds an action once however often it is met: ids a, b, a would give 2 actions
    // against 3 ids.
    EXPECT_EQ(seen.size(), registry().ids().size()) << "an id is registered twice";

    // Whatever is in the window: no key sequence reaches two actions.
    QHash<QKeySequence, QAction *> owners;
    // findChildren() goes through all descendants, so actions made by a view deep in the window
    // are checked along with the registry's.
    for (QAction *candidate : window->findChildren<QAction *>()) {
        // shortcuts() rather than shortcut(), since an action may answer to several keys and
        // shortcut() gives only the first.
        for (const QKeySequence &key : candidate->shortcuts()) {
            const auto known = owners.constFind(key);
            // Meeting the same action again is no clash. The message dereferences `known`, which
            // holds because it is evaluated only on failure, and failure means that an owner was
            // found.
            EXPECT_TRUE(known == owners.cend() || *known == candidate)
                << key.toString().toStdString() << " belongs to " << candidate->objectName().toStdString() << " and "
                << (*known)->objectName().toStdString();
            owners.insert(key, candidate);
        }
    }
    // The tooltips name the key as the system writes it.
    EXPECT_EQ(action(command::cut)->toolTip(),
        QStringLiteral("Recortar (%1)").arg(QKeySequence(QKeySequence::Cut).toString(QKeySequence::NativeText)));
    EXPECT_EQ(window->tabView()->commandBar()->cutButton()->toolTip(), action(command::cut)->toolTip());
}

TEST_F(CommandRegistryTest, ACommandsIconIsItsSymbolInTheWindowsTextColourAndDimsWhenDisabled)
{
    installIconThemes();
    QAction *cut = action(command::cut);
    // An action without this property gives an empty string, and the assertion below then stops
    // the test before an empty symbol is compared with itself.
    const QString symbol = cut->property("symbol").toString();
    ASSERT_FALSE(symbol.isEmpty());
    const QColor text = window->palette().color(QPalette::Text);
    // Images of different formats never compare equal, so both sides are converted to the same one
    // and the comparison is about pixels.
    const QImage drawn = cut->icon().pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(drawn, symbolPixmap(symbol, 16, 1.0, text).toImage().convertToFormat(QImage::Format_ARGB32));
    // Two empty drawings would also be equal, so the icon is compared with a transparent image of
    // its own size as well.
    QImage blank(drawn.size(), QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    EXPECT_NE(drawn, blank) << "drew nothing";
    // At twice the pixels for a screen that needs them, not a stretched copy.
    const QPixmap sharp = cut->icon().pixmap(QSize(16, 16), 2.0);
    // The size asked for is in logical pixels: 16 by 16 at a ratio of 2.0 makes 32 by 32 real
    // ones.
    EXPECT_EQ(sharp.size(), QSize(32, 32));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    const QImage dimmed =
        cut->icon().pixmap(QSize(16, 16), 1.0, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
    // Images of different sizes are unequal whatever they show, so the sizes are compared first;
    // the next check then speaks of the pixels alone.
    EXPECT_EQ(dimmed.size(), drawn.size());
    EXPECT_NE(dimmed, drawn);
}

TEST_F(CommandRegistryTest, BarMenusKeysAndWindowMenuShowOneActionWithOneState)
{
    FilePath trashed;
    const FilePath spare = dir.createFile("spare.txt", "s");
    // The result is false on success, and `trashed` receives the item's place in the Trash, which
    // the Trash case selects later.
    ASSERT_FALSE(moveToTrash(spare, &trashed));
    // The constructor emptied the clipboard; this puts a file on it, so that there is something to
    // paste in the situations below.
    tab->copy({file});

    struct Case {
        // `menuItems` are the items the context menu is opened on. They equal the selection that
        // `arrange` makes, so the menu and the bar speak of the same items.
        const char *situation;
        std::function<void()> arrange;
        QSet<FilePath> menuItems;
    };
    // The situations run in this order on one tab, and each starts where the last one ended: the
    // Trash case leaves the tab in the Trash, so the search first navigates back to the folder.
    const Case cases[] = {
        {"nothing selected", [&] { tab->setSelection({}); }, {}},
        {"one file", [&] { tab->setSelection({file}); }, {file}},
        {"one folder", [&] { tab->setSelection({folder}); }, {folder}},
        {"items in the Trash",
            [&] {
                tab->navigate(ExplorerModel::trashURL());
                EXPECT_TRUE(qb::test::waitForListing(*tab));
                ASSERT_TRUE(waitUntil([&] { return !tab->items().isEmpty(); }));
                tab->setSelection({trashed});
            },
            {trashed}},
        {"a search",
            [&] {
                tab->navigate(dir.path());
                EXPECT_TRUE(qb::test::waitForListing(*tab));
                tab->setSearchText(QStringLiteral("notes"));
                tab->runSearch();
                // Both halves are needed: isSearching() alone could be false before the search has
                // begun.
                ASSERT_TRUE(waitUntil([&] { return !tab->isSearching() && !tab->searchResults().isEmpty(); }));
                tab->setSelection({file});
            },
            {file}},
    };
    CommandBar &bar = *window->tabView()->commandBar();
    for (const Case &c : cases) {
        c.arrange();
        SCOPED_TRACE(c.situation);
        // The bar's buttons are the registry's actions.
        const std::pair<ToolButton *, const char *> buttons[] = {{bar.cutButton(), command::cut},
            {bar.copyButton(), command::copy}, {bar.pasteButton(), command::paste},
            {bar.renameButton(), command::rename}, {bar.deleteButton(), command::moveToTrash}};
        for (const auto &[button, id] : buttons) {
            EXPECT_EQ(button->defaultAction(), action(id)) << id;
            // The expected state is worked out from the tab as it is now, so a button that still
            // showed the previous situation would fail here.
            EXPECT_EQ(button->isEnabled(), commandEnabled(QLatin1String(id), *tab)) << id;
        }
        // So are the context menu's entries of the same commands.
        std::unique_ptr<QMenu> menu(browser().contextMenu(c.menuItems));
        int shared = 0;
        for (QAction *entry : menuActions(*menu)) {
            // The context menu may hold entries that are not in the registry; their names find no
            // action and they are passed over.
            if (QAction *held = registry().action(entry->objectName())) {
                EXPECT_EQ(entry, held) << entry->objectName().toStdString();
                EXPECT_EQ(entry->isEnabled(), commandEnabled(entry->objectName(), *tab))
                    << entry->objectName().toStdString();
                ++shared;
            }
        }
        // Without this, a menu that shared nothing would pass the loop with no comparison made.
        EXPECT_GT(shared, 0);
        // And the key: F2 starts a rename exactly when the action is on.
        const bool renames = action(command::rename)->isEnabled();
        focusFiles();
        press(Qt::Key_F2);
        // F2 may open either form of rename, in place or in a batch, and either counts as started.
        // Both are closed afterwards, so the next situation begins with no rename open.
        EXPECT_EQ(tab->inlineRenameURL().has_value() || tab->batchRename().has_value(), renames);
        tab->cancelRename();
        tab->setBatchRename(std::nullopt);
    }

    // A menu opened on items other than the selection acts on them, not on the
    // selection, which the right click leaves alone.
    tab->setSelection({file});
    // The file is selected while the menu is opened on the folder. The registry's action works on
    // the selection, so if it appeared in this menu it would delete the wrong item.
    std::unique_ptr<QMenu> other(browser().contextMenu({folder}));
    for (QAction *entry : menuActions(*other))
        EXPECT_NE(entry, action(command::moveToTrash));
    EXPECT_EQ(tab->selection(), QSet<FilePath>{file});

    // The window's menus hold the registry's actions too.
    QList<QAction *> inMenus;
    // Submenus can be met twice, once by findChildren() and once by the recursion in
    // menuActions(). That does no harm, as the list is only searched and compared entry by entry.
    for (QMenu *menu : window->menuBar()->findChildren<QMenu *>())
        inMenus.append(menuActions(*menu));
    // Also shows that the list is not empty, in which case the loop below would check nothing.
    EXPECT_TRUE(inMenus.contains(action(command::undo)));
    for (QAction *entry : std::as_const(inMenus)) {
        if (!entry->isSeparator() && !entry->menu()) {
            // Stricter than for the context menu: an entry the registry does not know gets null
            // here and fails.
            EXPECT_EQ(entry, registry().action(entry->objectName())) << entry->text().toStdString();
        }
    }
}

TEST_F(CommandRegistryTest, KeysReachTheirCommands)
{
    // `arrange` runs before the key, `done` is polled after it, and `undo` clears up for the next
    // case. `arrange` and `undo` may be left empty.
    struct Case {
        const char *key;
        Qt::Key code;
        Qt::KeyboardModifiers modifiers;
        QSet<FilePath> selection;
        std::function<void()> arrange;
        std::function<bool()> done;
        std::function<void()> undo;
    };
    // Both counters are read once, before any key. Ctrl+E and Ctrl+F raise the same one, so from 5
    // the first must reach 6 and the second 7; a new case that asks for the search field shifts
    // these numbers.
    const qint64 searchRequests = tab->focusSearchRequest();
    const qint64 addressRequests = tab->focusAddressRequest();
    const auto properties = [&] {
        return tab->propertiesTarget() && tab->propertiesTarget()->urls == QList<FilePath>{file};
    };
    const auto closeProperties = [&] { tab->setPropertiesTarget(std::nullopt); };
    // The order matters, because the cases share one tab and one folder. Ctrl+A expects exactly
    // two items, so it comes before "Nova pasta" is made. Ctrl+X ends by copying the file, so that
    // Ctrl+V pastes a copy and the original stays for Delete. Ctrl+Z takes back the folder that
    // Ctrl+Shift+N made just before it. Delete removes the file, so no case after it can use it.
    const Case cases[] = {
        {"F2", Qt::Key_F2, {}, {file}, {}, [&] { return tab->inlineRenameURL() == file; },
            [&] { tab->cancelRename(); }},
        {"Ctrl+I", Qt::Key_I, Qt::ControlModifier, {file}, {}, properties, closeProperties},
        {"Alt+Return", Qt::Key_Return, Qt::AltModifier, {file}, {}, properties, closeProperties},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, {}, {},
            [&] {
                return tab->selection() == QSet<FilePath>{file, folder};
            },
            {}},
        {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier, {file}, {}, [&] { return tab->quickLookURL() == file; },
            [&] { tab->setQuickLookURL(std::nullopt); }},
        {"Ctrl+E", Qt::Key_E, Qt::ControlModifier, {}, {},
            [&] { return tab->focusSearchRequest() == searchRequests + 1; }, {}},
        {"Ctrl+F", Qt::Key_F, Qt::ControlModifier, {}, {},
            [&] { return tab->focusSearchRequest() == searchRequests + 2; }, {}},
        {"Ctrl+L", Qt::Key_L, Qt::ControlModifier, {}, {},
            [&] {
                // The request alone would not show that the user can type, so the path field must
                // also have taken the focus.
                return tab->focusAddressRequest() == addressRequests + 1
                    && window->tabView()->addressBar()->pathField()->hasFocus();
            },
            {}},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, {file}, {},
            [&] {
                const QMimeData *data = QGuiApplication::clipboard()->mimeData();
                // A cut also concerns this file, so the empty cut set is what tells a copy from
                // it.
                return data && readFileList(*data).paths == QList<FilePath>{file} && tab->cutURLs().isEmpty();
            },
            {}},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, {file}, {}, [&] { return tab->cutURLs() == QSet<FilePath>{file}; },
            [&] { tab->copy({file}); }},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, {},
            [&] {
                // Pasting happens inside "sub", where the name is still free, so the file arrives
                // as "notes.txt".
                tab->navigate(folder);
                EXPECT_TRUE(qb::test::waitForListing(*tab));
            },
            [&] { return pathExists(folder.child(QByteArray("notes.txt"))); },
            [&] {
                // The cases that follow select items of the first folder, so the tab has to list
                // it again.
                tab->navigate(dir.path());
                EXPECT_TRUE(qb::test::waitForListing(*tab));
            }},
        {"Ctrl+Shift+N", Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier, {}, {},
            // Made by a worker, whose report registers the undo entry.
            [&] { return pathExists(dir / "Nova pasta") && tab->fileActionsUnderWay() == 0; },
            [&] { tab->cancelRename(); }},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, {}, {}, [&] { return !pathExists(dir / "Nova pasta"); }, {}},
        {"Delete", Qt::Key_Delete, {}, {file}, {}, [&] { return !pathExists(file); }, {}},
        {"Ctrl+Down", Qt::Key_Down, Qt::ControlModifier, {folder}, {}, [&] { return tab->currentURL() == folder; }, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        // Calling an empty std::function throws, hence the test here and before `undo`.
        if (c.arrange)
            c.arrange();
        // Selected after `arrange`, which may have navigated to another folder.
        tab->setSelection(c.selection);
        // Needed for each case: Ctrl+L, for one, leaves the focus in the path field, where the
        // next key would go.
        focusFiles();
        press(c.code, c.modifiers);
        // Some commands finish in a worker, so the result is waited for. A failure does not end
        // the loop, and `undo` still runs for the cases that follow.
        EXPECT_TRUE(waitUntil(c.done));
        if (c.undo)
            c.undo();
    }
}

TEST_F(CommandRegistryTest, OnAPageTheFileCommandsAreOffAndTheSelectionWaits)
{
    tab->setSelection({file});
    // Each lambda has a type of its own, and a braced list needs a single one, so they are wrapped
    // in std::function.
    for (const auto &show :
        {std::function<void()>([&] { tab->showMonitorPage(); }), std::function<void()>([&] { tab->showHomePage(); }),
            std::function<void()>([&] { tab->showDiskUsage(dir.path()); })}) {
        show();
        EXPECT_FALSE(window->tabView()->commandBar()->deleteButton()->isEnabled());
        EXPECT_FALSE(window->tabView()->commandBar()->renameButton()->isEnabled());
        // focusFiles() asserts a file browser, so it is not used on a page. The keys go to
        // whatever has the focus there, or to the window.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // A disabled command's key does nothing.
        for (const auto &[code, modifiers] : {std::pair<Qt::Key, Qt::KeyboardModifiers>{Qt::Key_Delete, {}},
                 {Qt::Key_F2, {}}, {Qt::Key_I, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier}})
            press(code, modifiers);
        EXPECT_TRUE(pathExists(file));
        EXPECT_FALSE(tab->inlineRenameURL());
        EXPECT_FALSE(tab->propertiesTarget());
        EXPECT_TRUE(tab->cutURLs().isEmpty());
        // Back on the folder, its selection is where the user left it.
        tab->goBack();
        // The folder is listed again after going back, so the selection is compared only once that
        // has finished.
        EXPECT_TRUE(qb::test::waitForListing(*tab));
        ASSERT_FALSE(tab->isShowingSpecialPage());
        EXPECT_EQ(tab->selection(), QSet<FilePath>{file});
    }
    EXPECT_TRUE(window->tabView()->commandBar()->deleteButton()->isEnabled());
}

// The letters that pick an item in an open menu: one per item, none used twice in a
// menu, in every language this build offers; the texts written elsewhere (tooltips) carry no "&".
TEST(CommandRegistryMenus, EveryMenuItemHasItsOwnLetterInEveryLanguage)
{
    // Gives the one letter an item's text marks, in lower case so that "&N" and "&n" count as the
    // same. "&Nova aba" gives n; "a&&b" gives nothing, since a doubled sign is a literal one; "&A
    // &B" gives nothing either. A sign at the very end marks no letter, as the loop stops before
    // it.
    const auto letterOf = [](const QString &text) -> std::optional<QChar> {
        std::optional<QChar> letter;
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text.at(i) != u'&')
                continue;
            if (text.at(i + 1) != u'&') {
                if (letter)
                    return std::nullopt; // two marks: neither is sure to work
                letter = text.at(i + 1).toLower();
            }
            // Steps over the character the sign belongs to: in "&&&S" the first two signs make a
            // pair, and the third marks the S.
            ++i;
        }
        return letter;
    };
    const QStringList languages = offeredLanguages();
    ASSERT_TRUE(languages.contains(QStringLiteral("en")));
    for (const QString &language : languages) {
        SCOPED_TRACE(language.toStdString());
        // The language is set before the registry is built, so that the registry makes its texts
        // in that language; each round builds a new one.
        setLanguage(language);
        installTranslations();
        // Declared before the menu bar, which is its child: the bar is destroyed first and leaves
        // its parent, so the parent does not delete it a second time.
        QWidget host;
        TabsModel tabs;
        CommandRegistry registry(host);
        registry.addWindowCommands(tabs, {});
        QMenuBar bar(&host);
        registry.buildMenuBar(bar);
        for (QAction *title : bar.actions()) {
            ASSERT_TRUE(title->menu());
            SCOPED_TRACE(title->text().toStdString());
            // A new set for each menu, since two menus may use the same letter. Only the menu's
            // direct items are looked at, not those of its submenus.
            QSet<QChar> letters;
            for (QAction *item : title->menu()->actions()) {
                if (item->isSeparator())
                    continue;
                const std::optional<QChar> letter = letterOf(item->text());
                // Fails for an item with no mark as well as for one with two, and has to stop the
                // test because the letter is dereferenced next.
                ASSERT_TRUE(letter) << item->text().toStdString();
                EXPECT_FALSE(letters.contains(*letter)) << item->text().toStdString();
                letters.insert(*letter);
                EXPECT_FALSE(CommandRegistry::withKey(item->text(), item->shortcut()).contains(u'&'))
                    << item->toolTip().toStdString();
                EXPECT_FALSE(item->toolTip().contains(u'&')) << item->toolTip().toStdString();
            }
        }
    }
    // The language outlasts this test, and the others expect Portuguese texts such as "Recortar"
    // and "Nova pasta".
    setLanguage(QStringLiteral("pt-BR"));
    installTranslations();
}

TEST(CommandRegistryMenus, TextsWithoutTheirLetterMarks)
{
    // Two kinds of mark are covered. In "&Nova" only the sign goes and the letter stays; in
    // "設定(&S)…" the parentheses go with their letter, along with one space or tab before them. A
    // space after them stays, as in "(&A)(&B) fim", and a doubled sign becomes a single one.
    const std::pair<const char *, const char *> cases[] = {
        {"&Nova aba", "Nova aba"},
        {"S&obre o Quillbrook", "Sobre o Quillbrook"},
        {"&Desfazer Renomear “a&&b”", "Desfazer Renomear “a&b”"},
        {"Sem marca", "Sem marca"},
        {"設定(&S)…", "設定…"},
        {"सेटिंग्स (&S)…", "सेटिंग्स…"},
        {"(&&) só o sinal", "(&) só o sinal"},
        {"fim&", "fim"},
        {"Ajustes (&S)", "Ajustes"},
        {"Ajustes  (&S)", "Ajustes "}, // one space goes with the mark
        {"Ajustes\t(&S)…", "Ajustes…"},
        {"(&A)(&B) fim", " fim"},
        {"a (&&) b", "a (&) b"}, // an ampersand in parentheses is no mark
        {"a(&)b", "a()b"},
        {"a(&S b", "a(S b"},
        {"表示(&😀)", "表示"}, // one letter, two code units
        {"", ""},
    };
    for (const auto &[text, shown] : cases)
        EXPECT_EQ(CommandRegistry::withoutMnemonic(QString::fromUtf8(text)), QString::fromUtf8(shown)) << text;
}
