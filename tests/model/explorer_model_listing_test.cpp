/*
 * Checks how an ExplorerModel reads a folder and keeps its listing true to the disk. Listings
 * arrive after the call that asks for them, so the tests wait for one before they compare items,
 * errors or selection. Later changes reach the model through its folder watcher, the FilesChanged
 * notice or an explicit reload(), and several tests silence one of these to prove that another
 * does the work. The rest covers stored defaults for new tabs, read errors, signals that must not
 * fire, and large folders handled by several threads.
 */
#include "model/explorer_model.h"

#include "item_names.h"
#include "model/folder_listing.h"
#include "model/folder_watcher.h"
#include "platform/fs/directory_reader.h"
#include "platform/fs/files_changed.h"
#include "platform/settings/user_defaults.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "support/listing_wait.h"

#include <QSignalSpy>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::itemNames;
using qb::test::TestDir;

TEST(ExplorerModelListing, ListsTheFolderWithoutHiddenEntriesByDefault)
{
    TestDir dir;
    dir.createFile("a.txt");
    dir.createFile(".secret");
    dir.createDir("sub");
    // The path takes a detour through "sub/..", and currentURL() must still come out as the plain
    // folder.
    ExplorerModel model(dir.path().child(QByteArray("sub/..")));
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(model.currentURL(), dir.path());
    QStringList names = itemNames(model.items());
    // items() isn't in display order, so the names are sorted before they are compared.
    names.sort();
    EXPECT_EQ(names, (QStringList{"a.txt", "sub"}));
    EXPECT_FALSE(model.loadError());
    EXPECT_FALSE(model.loadErrorIsPermission());
    EXPECT_FALSE(model.trashViaFinder());
    EXPECT_FALSE(model.trashNeedsFinder());
}

TEST(ExplorerModelListing, NewTabsHonourShowHiddenByDefault)
{
    TestDir dir;
    dir.createFile(".secret");
    // Set before the model is made, because a new tab takes its starting value from the stored
    // setting.
    UserDefaults::shared().setBool("showHiddenByDefault", true);
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_TRUE(model.showHidden());
    EXPECT_EQ(itemNames(model.items()), QStringList{".secret"});
}

TEST(ExplorerModelListing, NewTabsHonourDefaultViewModeAndFallBackToDetails)
{
    TestDir dir;
    const struct {
        const char *stored;
        ViewMode expected;
    } cases[] = {{"largeIcons", ViewMode::largeIcons}, {"mediumIcons", ViewMode::mediumIcons},
        {"hugeTiles", ViewMode::details}, {"", ViewMode::details}};
    for (const auto &row : cases) {
        UserDefaults::shared().setString("defaultViewMode", row.stored);
        ExplorerModel model(dir.path());
        EXPECT_TRUE(qb::test::waitForListing(model));
        EXPECT_EQ(model.viewMode(), row.expected) << row.stored;
    }
    UserDefaults::shared().setInteger("defaultViewMode", 3); // wrong type: absent
    // No listing is awaited: the view mode is already settled when the constructor returns.
    EXPECT_EQ(ExplorerModel(dir.path()).viewMode(), ViewMode::details);
}

TEST(ExplorerModelListing, AnUnreadableFolderShowsNoItemsAndAPermissionError)
{
    TestDir dir;
    const FilePath locked = dir.createDir("locked");
    dir.createFile("locked/inside.txt");
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    // Mode 0 doesn't stop a privileged user such as root. The folder would then list normally and
    // there would be no error to test.
    if (::access(locked.c_str(), R_OK) == 0)
        GTEST_SKIP() << "running with a user that reads everything";

    ExplorerModel model(locked);
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_TRUE(model.items().isEmpty());
    // Asserted, not just expected, because the next line looks inside the optional.
    ASSERT_TRUE(model.loadError());
    EXPECT_TRUE(model.loadError()->contains("locked")) << model.loadError()->toStdString();
    EXPECT_TRUE(model.loadErrorIsPermission());
}

// A folder that could not be read lists again as empty: the error goes, although the
// records found (none) are those shown.
TEST(ExplorerModelListing, AnEmptyFolderReadableAgainLosesItsError)
{
    TestDir dir;
    const FilePath locked = dir.createDir("locked");
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    if (::access(locked.c_str(), R_OK) == 0)
        GTEST_SKIP() << "running with a user that reads everything";
    ExplorerModel model(locked);
    ASSERT_TRUE(qb::test::waitForListing(model));
    ASSERT_TRUE(model.loadError());

    ASSERT_EQ(::chmod(locked.c_str(), 0755), 0);
    // Changing the mode alone isn't relied on to start a new listing, so one is asked for.
    model.reload();
    ASSERT_TRUE(qb::test::waitForListing(model));
    EXPECT_FALSE(model.loadError());
    EXPECT_FALSE(model.loadErrorIsPermission());
    EXPECT_TRUE(model.items().isEmpty());
}

// A folder listed again is compared with the shown records on several threads: a
// difference in any part of a long list, in any value, counts.
TEST(ExplorerModelListing, SameRecordsFindsADifferenceAnywhereInALongList)
{
    constexpr int count = 40000;
    QList<FileItem> shown;
    for (int i = 0; i < count; ++i) {
        FileStatus status;
        // Each tenth record is a folder, starting with the first, so there are 4000 folders among
        // the 40000 records.
        status.type = i % 10 ? EntryType::file : EntryType::directory;
        status.size = i;
        status.modified.tv_sec = 1'700'000'000 + i;
        shown.append(FileItem::fromStatus(FilePath("/folder/name " + QByteArray::number(i)), status));
    }
    // Assigning the list would share its storage, and a comparison could then succeed by the
    // address alone. Building it from iterators forces the records to be compared; the next line
    // confirms that the storage differs.
    QList<FileItem> copy(shown.begin(), shown.end()); // the same values, not the same list
    ASSERT_NE(copy.constData(), shown.constData());
    EXPECT_TRUE(sameRecords(copy, shown));
    EXPECT_TRUE(sameRecords(shown, shown));
    EXPECT_TRUE(sameRecords({}, {}));
    // One record short, 39999 against 40000, with the rest equal: a different length is already a
    // difference.
    EXPECT_FALSE(sameRecords(copy.first(count - 1), shown));
    EXPECT_FALSE(sameRecords({}, shown));

    const struct {
        int index;
        void (*change)(FileItem &);
        const char *what;
    } cases[] = {
        {0, [](FileItem &item) { item.size = PackedOptional<qint64>(-5); }, "size of the first"},
        {count / 2 + 7, [](FileItem &item) { item.modified = item.modified->addSecs(1); }, "date in the middle"},
        {count - 1, [](FileItem &item) { item.name += QLatin1Char('x'); }, "name of the last"},
        {31000, [](FileItem &item) { item.isDirectory = !item.isDirectory; }, "folder or not"},
    };
    for (const auto &row : cases) {
        QList<FileItem> changed(shown.begin(), shown.end());
        row.change(changed[row.index]);
        EXPECT_FALSE(sameRecords(changed, shown)) << row.what;
        // Asked in both directions, as the answer must not depend on which list comes first.
        EXPECT_FALSE(sameRecords(shown, changed)) << row.what;
    }
}

TEST(ExplorerModelListing, AFolderDeletedWhileShownIsReportedAsGoneNotAsAPermissionProblem)
{
    TestDir dir;
    const FilePath folder = dir.createDir("going");
    ExplorerModel model(folder);
    EXPECT_TRUE(qb::test::waitForListing(model));
    ASSERT_FALSE(model.loadError());
    // rmdir() only removes an empty folder, which is why nothing was created in it.
    ASSERT_EQ(::rmdir(folder.c_str()), 0);

    // The watcher notices and lists again.
    ASSERT_TRUE(qb::test::waitUntil([&] { return model.loadError().has_value(); }));
    EXPECT_FALSE(model.loadErrorIsPermission());
    EXPECT_EQ(*model.loadError(), QStringLiteral("A pasta “going” não existe mais."));
    EXPECT_TRUE(model.items().isEmpty());
}

TEST(ExplorerModelListing, ReloadingTheSameFolderKeepsTheWatchAndNavigatingRestartsIt)
{
    TestDir dir;
    const FilePath other = dir.createDir("other");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // With a quiet time of a minute, a change that was noticed stays pending for the length of the
    // test. The pending flag then tells whether the watch was replaced.
    model.watcher().setQuietInterval(60'000); // keep a change pending
    dir.createFile("new.txt");
    ASSERT_TRUE(qb::test::waitUntil([&] { return model.watcher().hasPendingChange(); }));

    model.reload();
    EXPECT_TRUE(qb::test::waitForListing(model));
    // The reload found the new file, yet the pending change is still there, so the watch on the
    // same folder went on undisturbed.
    EXPECT_TRUE(model.watcher().hasPendingChange()) << "the watch was restarted";
    EXPECT_TRUE(itemNames(model.items()).contains("new.txt"));

    model.navigate(other);
    EXPECT_TRUE(qb::test::waitForListing(model));
    // The pending change belonged to the folder that was left, and must not carry over to the new
    // one.
    EXPECT_FALSE(model.watcher().hasPendingChange());
    EXPECT_TRUE(model.watcher().isWatching());
}

TEST(ExplorerModelListing, AChangeOnDiskRelistsAndDropsVanishedItemsFromTheSelection)
{
    TestDir dir;
    const FilePath keep = dir.createFile("keep.txt");
    const FilePath gone = dir.createFile("gone.txt");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.setSelection({keep, gone});

    QSignalSpy selectionChanges(&model, &ExplorerModel::selectionChanged);
    ASSERT_EQ(::unlink(gone.c_str()), 0);
    dir.createFile("arrived.txt");
    // arrived.txt is made after gone.txt is removed, so a listing that shows the first is expected
    // to have lost the second.
    ASSERT_TRUE(qb::test::waitUntil([&] { return itemNames(model.items()).contains("arrived.txt"); }));
    EXPECT_FALSE(itemNames(model.items()).contains("gone.txt"));
    EXPECT_EQ(model.selection(), QSet<FilePath>{keep});
    // At least one, as the two changes on disk may be taken in by one listing or by several.
    EXPECT_GE(selectionChanges.count(), 1);
}

TEST(ExplorerModelListing, TheFilesChangedNoticeRelistsEveryTab)
{
    TestDir dir;
    ExplorerModel first(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(first));
    ExplorerModel second(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(second));
    // With both watchers stopped, only the notice can tell the tabs about the new file.
    first.watcher().stop();
    second.watcher().stop();
    dir.createFile("made.txt");
    FilesChanged::post();
    ASSERT_TRUE(qb::test::waitUntil([&] {
        return itemNames(first.items()).contains("made.txt") && itemNames(second.items()).contains("made.txt");
    }));
}

TEST(ExplorerModelListing, AWatchedFolderDeletedAndMadeAgainIsWatchedAgainOnTheNextReload)
{
    TestDir dir;
    const FilePath folder = dir.createDir("phoenix");
    ExplorerModel model(folder);
    EXPECT_TRUE(qb::test::waitForListing(model));
    ASSERT_TRUE(model.watcher().isWatching());
    ASSERT_EQ(::rmdir(folder.c_str()), 0);
    ASSERT_TRUE(qb::test::waitUntil([&] { return model.loadError().has_value(); }));
    // The watch ends along with the folder it was set on.
    EXPECT_FALSE(model.watcher().isWatching());

    dir.createDir("phoenix");
    // With no watch running, the reload is what finds the folder again, and it must also start a
    // new watch.
    model.reload();
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_FALSE(model.loadError());
    EXPECT_TRUE(model.watcher().isWatching());
    // Shows that the new watch really works: this file has to appear without another reload.
    dir.createFile("phoenix/ash.txt");
    ASSERT_TRUE(qb::test::waitUntil([&] { return itemNames(model.items()) == QStringList{"ash.txt"}; }));
}

// Another folder renamed into the place of the one shown: the tab lists and watches
// the folder now at its path, not the one that moved away.
TEST(ExplorerModelListing, AWatchedFolderReplacedByAnotherIsWatchedAtItsPath)
{
    TestDir dir;
    const FilePath folder = dir.createDir("shown");
    dir.createFile("shown/old.txt");
    dir.createDir("replacement");
    dir.createFile("replacement/new.txt");
    ExplorerModel model(folder);
    EXPECT_TRUE(qb::test::waitForListing(model));
    ASSERT_TRUE(model.watcher().isWatching());

    // Between the two renames nothing exists at the path, so a listing may fail for a moment. The
    // test therefore waits for the final content and doesn't look at what comes before it.
    ASSERT_EQ(::rename(folder.c_str(), (dir / "moved away").c_str()), 0);
    ASSERT_EQ(::rename((dir / "replacement").c_str(), folder.c_str()), 0);
    ASSERT_TRUE(qb::test::waitUntil([&] { return itemNames(model.items()) == QStringList{"new.txt"}; }));
    EXPECT_TRUE(model.watcher().isWatching());

    // Goes into the folder now at the path. A watch that followed the old folder to its new name
    // would not see it.
    dir.createFile("shown/later.txt");
    ASSERT_TRUE(qb::test::waitUntil([&] { return itemNames(model.items()).contains("later.txt"); }))
        << "the watch stayed on the folder that moved away";
}

TEST(ExplorerModelListing, AnAssignmentOfTheValueHeldNotifiesNothing)
{
    TestDir dir;
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // The spies start after the first listing, so that signals sent during loading aren't counted.
    QSignalSpy selection(&model, &ExplorerModel::selectionChanged);
    QSignalSpy alert(&model, &ExplorerModel::alertMessageChanged);
    model.setSelection({});
    model.setAlertMessage(std::nullopt);
    EXPECT_EQ(selection.count(), 0);
    EXPECT_EQ(alert.count(), 0);
}

TEST(ExplorerModelListing, AssigningShowHiddenRelistsTheFolder)
{
    TestDir dir;
    dir.createFile(".dot");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // The file is hidden at first, which makes its later appearance the work of the setting.
    ASSERT_TRUE(model.items().isEmpty());
    QSignalSpy notified(&model, &ExplorerModel::showHiddenChanged);
    model.setShowHidden(true);
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(itemNames(model.items()), QStringList{".dot"});
    EXPECT_EQ(notified.count(), 1);
}

TEST(ExplorerModelListing, OnlyAChangedSearchTextBumpsTheDisplayVersion)
{
    TestDir dir;
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    QSignalSpy text(&model, &ExplorerModel::searchTextChanged);
    // The version goes up by one for each real change: the empty text and the repeated order leave
    // it as it is, "rel" takes it to before + 1 and the order by size to before + 2.
    const qint64 before = model.displayVersion();
    model.setSearchText(QString());
    EXPECT_EQ(model.displayVersion(), before);
    EXPECT_EQ(text.count(), 0) << "the same text is no change";
    model.setSearchText("rel");
    EXPECT_EQ(model.displayVersion(), before + 1);
    model.setSortOrder(model.sortOrder());
    EXPECT_EQ(model.displayVersion(), before + 1) << "the same order is no change";
    model.setSortOrder({comparator(SortField::size, SortOrder::reverse)});
    EXPECT_EQ(model.displayVersion(), before + 2);
}

TEST(ExplorerModelListing, NamesThatAreNotUtf8AreListedAndKeepTheirBytes)
{
    TestDir dir;
    const FilePath odd = dir.createFile("caf\xe9.txt");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    ASSERT_EQ(model.items().size(), 1);
    // Compares the path and not the displayed name, since a lone 0xE9 has no UTF-8 meaning and
    // only the path keeps the raw byte.
    EXPECT_EQ(model.items().first().url, odd);
}

TEST(ExplorerModelListing, AClosedTabIsGoneBeforeItsWatcherOrTheNoticeCallsIt)
{
    TestDir dir;
    // On the heap, so that it can be destroyed in the middle of the test, while a change is still
    // waiting in its watcher.
    auto *model = new ExplorerModel(dir.path());
    ASSERT_TRUE(qb::test::waitForListing(*model));
    dir.createFile("x");
    ASSERT_TRUE(qb::test::waitUntil([&] { return model->watcher().hasPendingChange(); }));
    delete model;
    FilesChanged::post();
    qb::test::processReadyEvents();
    // Waits as long as the watcher's usual quiet time, so that a call still due to the deleted
    // model would come now. There is nothing to compare: the test passes if no such call touches
    // freed memory.
    qb::test::letTimePass(FolderWatcher::defaultQuietInterval);
}

TEST(ExplorerModelListing, AFolderLargeEnoughForSeveralThreadsListsAsOneThreadWould)
{
    // Large folders are read and turned into records by several threads; the records
    // and their order must be those of reading the folder entry by entry.
    TestDir dir;
    // The first matching branch decides the kind of entry: 0 and 50 become folders, 97 a link, 101
    // a hidden file, 103 a name that isn't UTF-8. The others are files of 0 to 6 bytes, so 3 gives
    // "Arquivo 3.jpg" with 3 bytes. Mixing the kinds makes a record that ends up in the wrong
    // place or with the wrong values stand out.
    for (int i = 0; i < 9000; ++i) {
        const QByteArray name = "Arquivo " + QByteArray::number(i);
        if (i % 50 == 0)
            dir.createDir(name);
        else if (i % 97 == 0)
            dir.createSymlink(i % 2 ? "Arquivo 1" : "nowhere", name + " link");
        else if (i % 101 == 0)
            dir.createFile("." + name);
        else if (i % 103 == 0)
            dir.createFile(name + " caf\xe9.txt");
        else
            dir.createFile(name + (i % 3 ? ".txt" : ".jpg"), QByteArray(i % 7, 'x'));
    }

    QList<FileItem> oneByOne;
    // Kept open for the whole loop, as each name is looked up relative to this descriptor.
    const int fd = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    std::vector<QByteArray> names;
    ASSERT_FALSE(readDirectoryNames(fd, names));
    for (const QByteArray &name : names) {
        // Entries without a status and hidden ones are left out here, so the model has to leave
        // out the same ones for the lists to match.
        const std::optional<FileStatus> status = statAt(fd, name.constData(), FollowLinks::yes);
        if (status && !name.startsWith('.'))
            oneByOne.append(FileItem::fromStatus(dir.path().child(name), *status));
    }
    ::close(fd);

    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    ASSERT_EQ(model.items().size(), oneByOne.size());
    // Comparing the lists also compares their order, so the parts read by different threads must
    // be joined in the order of the directory. The sizes are checked first to give a clearer
    // message when entries are missing.
    EXPECT_TRUE(model.items() == oneByOne);
    // With no search text, each record has its row.
    EXPECT_EQ(model.displayedRows().size(), oneByOne.size());
}
