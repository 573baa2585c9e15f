// When the registry's commands can act on a tab: one rule for the menus, the bar and
// the keys, over the selections and places a user meets.
#include "model/explorer_model.h"
#include "platform/trash/trash.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/adapters/command_ids.h"
#include "views/adapters/command_states.h"

#include <QClipboard>
#include <QGuiApplication>

#include "views/qt_printers.h"
#include "support/listing_wait.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace qb;
using qb::test::TestDir;

namespace {

const QStringList commands{command::open, command::quickLook, command::cut, command::copy, command::paste,
    command::copyPath, command::rename, command::moveToTrash, command::newFolder, command::newTextDocument,
    command::selectAll, command::properties, command::openInTerminal, command::restoreFromTrash, command::emptyTrash};

QStringList enabledCommands(const ExplorerModel &tab)
{
    QStringList enabled;
    for (const QString &id : commands) {
        if (commandEnabled(id, tab))
            enabled.append(id);
    }
    return enabled;
}

} // namespace

TEST(CommandStates, FollowTheSelectionThePlaceAndThePage)
{
    TestDir dir;
    const FilePath folder = dir.createDir("sub");
    const FilePath file = dir.createFile("notes.txt", "n");
    const FilePath other = dir.createFile("other.txt", "o");
    FilePath trashed;
    ASSERT_FALSE(moveToTrash(other, &trashed));

    const QStringList onAFolderWithNothingSelected{command::paste, command::copyPath, command::newFolder,
        command::newTextDocument, command::selectAll, command::properties, command::openInTerminal};
    const QStringList onOneItem{command::open, command::quickLook, command::cut, command::copy, command::paste,
        command::copyPath, command::rename, command::moveToTrash, command::newFolder, command::newTextDocument,
        command::selectAll, command::properties, command::openInTerminal};
    QStringList onSearchResults = onOneItem;
    onSearchResults.removeAll(command::newFolder);
    onSearchResults.removeAll(command::newTextDocument);
    // In the Trash: no renaming (the info file goes by the name), no new entries, no
    // terminal, and a copied file cannot be pasted there.
    const QStringList inTheTrash{command::open, command::quickLook, command::cut, command::copy, command::copyPath,
        command::moveToTrash, command::selectAll, command::properties, command::restoreFromTrash, command::emptyTrash};

    struct Case {
        const char *situation;
        FilePath folder;
        std::function<void(ExplorerModel &)> arrange;
        QStringList enabled;
    };
    const Case cases[] = {
        {"nothing selected", dir.path(), [](ExplorerModel &) {}, onAFolderWithNothingSelected},
        {"one file", dir.path(), [&](ExplorerModel &tab) { tab.setSelection({file}); }, onOneItem},
        {"one folder", dir.path(), [&](ExplorerModel &tab) { tab.setSelection({folder}); }, onOneItem},
        {"items in the Trash", ExplorerModel::trashURL(), [&](ExplorerModel &tab) { tab.setSelection({trashed}); },
            inTheTrash},
        {"a search", dir.path(),
            [&](ExplorerModel &tab) {
                tab.setSearchText(QStringLiteral("notes"));
                tab.runSearch();
                ASSERT_TRUE(qb::test::waitUntil([&] { return !tab.isSearching() && !tab.searchResults().isEmpty(); }));
                tab.setSelection({file});
            },
            onSearchResults},
        // The pages hide the files: nothing may act on a selection the user cannot see.
        {"the desk over a selection", dir.path(),
            [&](ExplorerModel &tab) {
                tab.setSelection({file});
                tab.showHomePage();
            },
            {}},
        {"the monitor over a selection", dir.path(),
            [&](ExplorerModel &tab) {
                tab.setSelection({file});
                tab.showMonitorPage();
            },
            {}},
        {"the analyser over a selection", dir.path(),
            [&](ExplorerModel &tab) {
                tab.setSelection({file});
                tab.showDiskUsage(dir.path());
            },
            {}},
    };
    for (const Case &c : cases) {
        ExplorerModel tab(c.folder);
        EXPECT_TRUE(qb::test::waitForListing(tab));
        // A copied file on the clipboard, so that pasting is possible where it may be.
        tab.copy({file});
        c.arrange(tab);
        EXPECT_EQ(enabledCommands(tab), c.enabled) << c.situation;
    }
}

TEST(CommandStates, BackLeavesAPageOrASearchWhateverTheHistory)
{
    TestDir dir;
    const FilePath sub = dir.createDir("sub");
    dir.createFile("notes.txt", "n");
    struct Case {
        const char *situation;
        std::function<void(ExplorerModel &)> arrange;
        bool canGoBack;
    };
    const Case cases[] = {
        {"a fresh tab", [](ExplorerModel &) {}, false},
        {"a folder opened from another", [&](ExplorerModel &tab) { tab.navigate(sub); }, true},
        {"the monitor", [](ExplorerModel &tab) { tab.showMonitorPage(); }, true},
        {"the desk", [](ExplorerModel &tab) { tab.showHomePage(); }, true},
        {"the analyser", [&](ExplorerModel &tab) { tab.showDiskUsage(dir.path()); }, true},
        {"a search",
            [](ExplorerModel &tab) {
                tab.setSearchText(QStringLiteral("notes"));
                tab.runSearch();
            },
            true},
    };
    for (const Case &c : cases) {
        ExplorerModel tab(dir.path());
        c.arrange(tab);
        EXPECT_EQ(commandEnabled(QLatin1String(command::goBack), tab), c.canGoBack) << c.situation;
        // And Back does take the tab out: a fresh tab back on its folder's file list.
        if (c.canGoBack && tab.backStack().isEmpty()) {
            tab.goBack();
            EXPECT_FALSE(commandEnabled(QLatin1String(command::goBack), tab)) << c.situation;
            EXPECT_EQ(tab.page(), ExplorerModel::Page::files) << c.situation;
        }
    }
}

TEST(CommandStates, PastingFollowsTheClipboardAndTheTrashTakesOnlyACut)
{
    TestDir dir;
    const FilePath file = dir.createFile("notes.txt", "n");
    ExplorerModel folder(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(folder));
    ExplorerModel trash(ExplorerModel::trashURL());
    EXPECT_TRUE(qb::test::waitForListing(trash));
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(commandEnabled(command::paste, folder));
    folder.copy({file});
    EXPECT_TRUE(commandEnabled(command::paste, folder));
    EXPECT_FALSE(commandEnabled(command::paste, trash));
    // A cut is the tab's own: pasted in the Trash it moves the file there.
    trash.cut({file});
    EXPECT_TRUE(commandEnabled(command::paste, trash));
    trash.showMonitorPage();
    EXPECT_FALSE(commandEnabled(command::paste, trash));
}
