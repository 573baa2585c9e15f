// A published field notifies when its value changes and stays quiet when it is set to
// the value it holds, so that a view redrawing on every notice never works for nothing
// and a repeated set never runs its effects twice (a second listing, a second search).
#include "model/explorer_model.h"
#include "model/tabs_model.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

// One row of the table below. The function reads the held value from the tab it is given and keeps
// no state of its own, so one row can be run several times in turn, each call starting from what
// the call before it left.
struct Setter {
    const char *name;
    // A signal without arguments, kept as a member pointer so that the one loop below can spy on a
    // different signal for each row.
    void (ExplorerModel::*notify)();
    // Sets the field to `changed` (true) or to the value it holds now (false).
    std::function<void(ExplorerModel &, bool changed)> set;
};

// The value held when `changed` is false; else the other of "none" and `value`.
template <typename T> std::optional<T> toggled(const std::optional<T> &held, const T &value, bool changed)
{
    // The setter gets a copy of the held value, so it can stay quiet only by comparing contents.
    // With nothing held, `changed` gives the value; called again with the value held, it gives
    // none, and so the field goes back and forth.
    if (!changed)
        return held;
    // The explicit optional gives both branches a common type, which nullopt and a bare T do not
    // have.
    return held ? std::nullopt : std::optional<T>(value);
}

} // namespace

// Takes each row through unchanged, changed, unchanged, changed, and expects 0, 1, 1 and 2 notices
// in all.
TEST(SetterNotices, ExplorerModelFieldsNotifyOnlyWhenTheirValueChanges)
{
    TestDir dir;
    const FilePath file = dir.createFile("a.txt", "a");
    // For the boolean fields `changed != held` picks the value: with true held, false gives true
    // again and true gives false. The request counters add the bool as 0 or 1.
    const std::vector<Setter> setters{
        {"showHidden", &ExplorerModel::showHiddenChanged,
            [](ExplorerModel &tab, bool changed) { tab.setShowHidden(changed != tab.showHidden()); }},
        {"searchText", &ExplorerModel::searchTextChanged,
            [](ExplorerModel &tab, bool changed) {
                // Text grows instead of going back: an empty text becomes "x" and then "xx", so
                // every changed set brings a value not held before.
                tab.setSearchText(changed ? tab.searchText() + u'x' : tab.searchText());
            }},
        {"searchSubfolders", &ExplorerModel::searchSubfoldersChanged,
            [](ExplorerModel &tab, bool changed) { tab.setSearchSubfolders(changed != tab.searchSubfolders()); }},
        {"searchContents", &ExplorerModel::searchContentsChanged,
            [](ExplorerModel &tab, bool changed) { tab.setSearchContents(changed != tab.searchContents()); }},
        {"showMonitor", &ExplorerModel::pageChanged,
            [](ExplorerModel &tab, bool changed) { tab.setShowMonitor(changed != tab.showMonitor()); }},
        {"selection", &ExplorerModel::selectionChanged,
            [file](ExplorerModel &tab, bool changed) {
                // With nothing selected, a change gives true != true, which is false, and selects
                // the file; no change gives false != true and sets the empty set again. With the
                // file selected the two outcomes swap.
                tab.setSelection(changed != tab.selection().isEmpty() ? QSet<FilePath>{} : QSet<FilePath>{file});
            }},
        {"viewMode", &ExplorerModel::viewModeChanged,
            [](ExplorerModel &tab, bool changed) {
                // Differs from the held mode whatever that is: details gives way to medium icons,
                // and every other mode gives way to details.
                const ViewMode other = tab.viewMode() == ViewMode::details ? ViewMode::mediumIcons : ViewMode::details;
                tab.setViewMode(changed ? other : tab.viewMode());
            }},
        {"focusSearchRequest", &ExplorerModel::focusSearchRequestChanged,
            [](ExplorerModel &tab, bool changed) { tab.setFocusSearchRequest(tab.focusSearchRequest() + changed); }},
        {"focusAddressRequest", &ExplorerModel::focusAddressRequestChanged,
            [](ExplorerModel &tab, bool changed) { tab.setFocusAddressRequest(tab.focusAddressRequest() + changed); }},
        {"quickLookURL", &ExplorerModel::quickLookURLChanged,
            [file](
                ExplorerModel &tab, bool changed) { tab.setQuickLookURL(toggled(tab.quickLookURL(), file, changed)); }},
        {"viewerURL", &ExplorerModel::viewerURLChanged,
            [file](ExplorerModel &tab, bool changed) { tab.setViewerURL(toggled(tab.viewerURL(), file, changed)); }},
        {"renameText", &ExplorerModel::renameTextChanged,
            [](ExplorerModel &tab, bool changed) {
                tab.setRenameText(changed ? tab.renameText() + u'x' : tab.renameText());
            }},
        {"inlineRenameURL", &ExplorerModel::inlineRenameURLChanged,
            [file](ExplorerModel &tab, bool changed) {
                tab.setInlineRenameURL(toggled(tab.inlineRenameURL(), file, changed));
            }},
        {"propertiesTarget", &ExplorerModel::propertiesTargetChanged,
            [file](ExplorerModel &tab, bool changed) {
                tab.setPropertiesTarget(toggled(tab.propertiesTarget(), PropertiesTarget{.urls = {file}}, changed));
            }},
        {"batchRename", &ExplorerModel::batchRenameChanged,
            [](ExplorerModel &tab, bool changed) {
                // A default target is still a value: an optional holding it differs from none, so
                // this set counts as a change.
                tab.setBatchRename(toggled(tab.batchRename(), BatchRenameTarget{}, changed));
            }},
        {"diskInfoTarget", &ExplorerModel::diskInfoTargetChanged,
            [file](ExplorerModel &tab, bool changed) {
                tab.setDiskInfoTarget(toggled(tab.diskInfoTarget(), DiskInfoTarget{.url = file}, changed));
            }},
        {"confirmTrashURLs", &ExplorerModel::confirmTrashURLsChanged,
            [file](ExplorerModel &tab, bool changed) {
                tab.setConfirmTrashURLs(toggled(tab.confirmTrashURLs(), QSet<FilePath>{file}, changed));
            }},
        {"confirmPermanentDelete", &ExplorerModel::confirmPermanentDeleteChanged,
            [file](ExplorerModel &tab, bool changed) {
                tab.setConfirmPermanentDelete(toggled(tab.confirmPermanentDelete(), QSet<FilePath>{file}, changed));
            }},
        {"confirmEmptyTrash", &ExplorerModel::confirmEmptyTrashChanged,
            [](ExplorerModel &tab, bool changed) { tab.setConfirmEmptyTrash(changed != tab.confirmEmptyTrash()); }},
        {"showConnectServer", &ExplorerModel::showConnectServerChanged,
            [](ExplorerModel &tab, bool changed) { tab.setShowConnectServer(changed != tab.showConnectServer()); }},
        {"alertMessage", &ExplorerModel::alertMessageChanged,
            [](ExplorerModel &tab, bool changed) {
                tab.setAlertMessage(toggled(tab.alertMessage(), QStringLiteral("Falhou"), changed));
            }},
    };
    for (const Setter &setter : setters) {
        // The rows share the same expectations, so a failure needs the field's name to be traced
        // to its row.
        SCOPED_TRACE(setter.name);
        // A new tab for each row, so that a search text or an open page left by one row cannot
        // disturb the counts of the next.
        ExplorerModel tab(dir.path());
        // The spies are connected once the tab exists and read right after each call without
        // waiting, so a notice has to be emitted within the setter itself.
        QSignalSpy notices(&tab, setter.notify);
        QSignalSpy displayed(&tab, &ExplorerModel::displayedItemsChanged);
        setter.set(tab, false);
        EXPECT_EQ(notices.count(), 0) << "set to the value it held";
        // The display is checked only for the set that changes nothing. A real change, such as
        // showing hidden files, may well redraw it, so later steps make no claim about it.
        EXPECT_EQ(displayed.count(), 0);
        setter.set(tab, true);
        EXPECT_EQ(notices.count(), 1);
        setter.set(tab, false);
        EXPECT_EQ(notices.count(), 1) << "set again to its new value";
        // Back to where it started is a change again: a request closed and made anew,
        // an alert cleared and shown again.
        setter.set(tab, true);
        EXPECT_EQ(notices.count(), 2);
    }
}

// Three things have to agree here: the order's notice, the display's notice and the display
// version. All stay still for an equal order and all move for a new one.
TEST(SetterNotices, TheSortOrderSetAgainLeavesTheDisplayAlone)
{
    TestDir dir;
    ExplorerModel tab(dir.path());
    const qint64 version = tab.displayVersion();
    QSignalSpy order(&tab, &ExplorerModel::sortOrderChanged);
    QSignalSpy displayed(&tab, &ExplorerModel::displayedItemsChanged);
    tab.setSortOrder(QList<SortComparator>(tab.sortOrder()));
    EXPECT_EQ(order.count(), 0);
    EXPECT_EQ(displayed.count(), 0);
    EXPECT_EQ(tab.displayVersion(), version);
    // The test puts no files in the folder, yet a new order still has to announce the display once
    // and raise its version.
    tab.setSortOrder({comparator(SortField::size, SortOrder::reverse)});
    EXPECT_EQ(order.count(), 1);
    EXPECT_EQ(displayed.count(), 1);
    // Only growth is required, not a step of exactly one.
    EXPECT_GT(tab.displayVersion(), version);
}

// A reload is how the tab follows the disk: one that finds the folder as it was leaves
// the listing, the selection and the display as they were, and one that finds a change
// announces it once.
TEST(SetterNotices, AReloadAnnouncesOnlyWhatChangedOnDisk)
{
    TestDir dir;
    const FilePath kept = dir.createFile("kept.txt", "k");
    ExplorerModel tab(dir.path());
    // The first listing has to be in before the spies are connected, or its own notices would be
    // counted as those of a reload.
    ASSERT_TRUE(waitUntil([&] { return tab.items().size() == 1; }));
    tab.setSelection({kept});
    // Kept across the reloads to show at the end that rows already handed out do not change under
    // their holder.
    const DisplayedRows before = tab.displayedRows();
    QSignalSpy items(&tab, &ExplorerModel::itemsChanged);
    QSignalSpy displayed(&tab, &ExplorerModel::displayedItemsChanged);
    QSignalSpy selection(&tab, &ExplorerModel::selectionChanged);
    QSignalSpy location(&tab, &ExplorerModel::currentURLChanged);
    QSignalSpy error(&tab, &ExplorerModel::loadErrorChanged);

    tab.reload();
    // The file is made without waiting for the first reload. Whichever reload sees it, the listing
    // goes from one item to two only once, so one notice is expected either way.
    dir.createFile("new.txt", "n");
    tab.reload();
    ASSERT_TRUE(waitUntil([&] { return tab.items().size() == 2; }));
    EXPECT_EQ(items.count(), 1) << "only the reload that found a new file";
    EXPECT_EQ(displayed.count(), 1);
    EXPECT_EQ(selection.count(), 0) << "the selected item is still listed";
    EXPECT_EQ(location.count(), 0);
    EXPECT_EQ(error.count(), 0);
    // What the display handed out before stays readable.
    ASSERT_EQ(before.size(), 1);
    EXPECT_EQ(before.at(0).name, QStringLiteral("kept.txt"));
}

TEST(SetterNotices, SelectingTheSelectedTabAgainIsNoChange)
{
    TabsModel tabs;
    ExplorerModel *first = tabs.selected();
    // The new tab is selected on creation, before the spy exists, so setting its id below repeats
    // the held value.
    ExplorerModel *second = tabs.newTab();
    QSignalSpy selections(&tabs, &TabsModel::selectedIDChanged);
    tabs.setSelectedID(second->id());
    EXPECT_EQ(selections.count(), 0);
    tabs.setSelectedID(first->id());
    // The first call moves the selection and the second repeats it, which makes one notice for two
    // calls.
    tabs.setSelectedID(first->id());
    EXPECT_EQ(selections.count(), 1);
}
