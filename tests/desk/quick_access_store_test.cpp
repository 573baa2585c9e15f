/*
 * Exercises the store that keeps the desk's pinned folders, favourites and applications: what it
 * starts with, how adding, moving and removing change a list, and what ends up in the user
 * defaults. A second store built after a change shows what was really saved, not what one object
 * remembers. Where the question is whether a write happened, the stored list is first overwritten
 * with a sentinel behind the store's back. The user defaults are shared state, so they are seeded
 * before the store that should read them is built.
 */
#include "desk/quick_access_store.h"

#include "desk/place.h"
#include "platform/desktop/user_folders.h"
#include "platform/settings/user_defaults.h"
#include "support/event_loop_stalls.h"
#include "support/hanging_mount.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;

namespace {

// Put under a key after the store has loaded its lists. If it is still there after a call, nothing
// was written; if the real list is back, the store wrote its own copy.
const QStringList sentinel{QStringLiteral("/not/written/by/the/store")};

// Call this before asking for the home places or building a store. The file is truncated on
// opening, so entries from an earlier call do not linger, and it is flushed when QFile goes out of
// scope. A failed assertion leaves this helper but not the calling test.
void writeUserDirs(const QByteArray &lines)
{
    QFile file(QString::fromUtf8(qgetenv("XDG_CONFIG_HOME") + "/user-dirs.dirs"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines);
}

// An empty optional equals no list, so comparing with QStringList() passes when an empty list is
// stored and fails when there is no list.
std::optional<QStringList> stored(const QString &key)
{
    return UserDefaults::shared().stringList(key);
}

QList<FilePath> paths(std::initializer_list<const char *> list)
{
    QList<FilePath> result;
    for (const char *path : list)
        result.append(FilePath(QByteArray(path)));
    return result;
}

} // namespace

TEST(QuickAccessStore, AFirstStartPinsHomeThenThePlacesWithoutRepeatsAndWritesNothing)
{
    // The desktop falls back to home and pictures repeat the downloads folder.
    writeUserDirs("XDG_DESKTOP_DIR=\"$HOME/\"\n"
                  "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
                  "XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n"
                  "XDG_PICTURES_DIR=\"$HOME/Downloads\"\n"
                  "XDG_MUSIC_DIR=\"$HOME/Música\"\n"
                  "XDG_VIDEOS_DIR=\"$HOME\"\n");
    QuickAccessStore store;
    const FilePath home = homeFolder();
    // Home plus six entries shrink to four: the desktop ("$HOME/") and videos are home itself, and
    // pictures repeats Downloads. The first occurrence keeps its position, and the trailing slash
    // does not make home a different folder.
    EXPECT_EQ(store.pinned(),
        (QList<FilePath>{home, home.child(QByteArray("Downloads")), home.child(QByteArray("Documentos")),
            home.child(QString("Música"))}));
    EXPECT_TRUE(store.favorites().isEmpty());
    EXPECT_TRUE(store.apps().isEmpty());
    // The defaults stay in memory. The keys must be absent, because a stored list, even an empty
    // one, would count as the user's own at the next start.
    for (const QString &key : {QuickAccessStore::pinnedKey, QuickAccessStore::favoritesKey, QuickAccessStore::appsKey})
        EXPECT_FALSE(UserDefaults::shared().contains(key)) << key.toStdString();
}

TEST(QuickAccessStore, StoredListsAreReadBackAndOnlyAMissingPinnedListGivesTheDefaults)
{
    UserDefaults &defaults = UserDefaults::shared();
    // An empty list is a stored choice and must not bring the default folders back.
    defaults.setStringList(QuickAccessStore::pinnedKey, {});
    defaults.setStringList(QuickAccessStore::favoritesKey, {"/tmp/a/../notes.txt"});
    defaults.setStringList(QuickAccessStore::appsKey, {"/usr/share/applications/x.desktop"});
    {
        QuickAccessStore store;
        EXPECT_TRUE(store.pinned().isEmpty());
        // Favourites and applications are taken as stored, pinned folders standardized.
        EXPECT_EQ(store.favorites(), paths({"/tmp/a/../notes.txt"}));
        EXPECT_EQ(store.apps(), paths({"/usr/share/applications/x.desktop"}));
    }
    // Standardizing collapses the double slash, drops the "." and cuts the trailing slash, which
    // leaves /srv/data/x.
    defaults.setStringList(QuickAccessStore::pinnedKey, {"/srv//data/./x/"});
    EXPECT_EQ(QuickAccessStore().pinned(), paths({"/srv/data/x"}));

    // A value of another type reads as missing.
    defaults.setValue(QuickAccessStore::pinnedKey, QJsonValue(3));
    defaults.setValue(QuickAccessStore::favoritesKey, QJsonArray{1, 2});
    QuickAccessStore store;
    // value(0) gives a default path when the list is empty, so a missing default shows as a failed
    // comparison and not as an access out of range.
    EXPECT_EQ(store.pinned().value(0), homeFolder());
    EXPECT_TRUE(store.favorites().isEmpty());
}

TEST(QuickAccessStore, PinnedFoldersAreStoredAsAnArrayOfPathsAfterEveryChange)
{
    // With an empty list stored, the default folders stay out of the expected results.
    UserDefaults::shared().setStringList(QuickAccessStore::pinnedKey, {});
    QuickAccessStore store;
    QSignalSpy changes(&store, &QuickAccessStore::pinnedChanged);

    store.pin(FilePath("/srv/a"));
    store.pin(FilePath("/srv/b/"));
    store.pin(FilePath("/srv/x/../c"));
    EXPECT_EQ(stored(QuickAccessStore::pinnedKey), (QStringList{"/srv/a", "/srv/b", "/srv/c"}));
    // Takes position 2, /srv/c, to the front; the other two keep their order.
    store.movePinned({2}, 0);
    EXPECT_EQ(stored(QuickAccessStore::pinnedKey), (QStringList{"/srv/c", "/srv/a", "/srv/b"}));
    store.unpin(FilePath("/srv//a"));
    EXPECT_EQ(stored(QuickAccessStore::pinnedKey), (QStringList{"/srv/c", "/srv/b"}));
    // Three pins, one move and one unpin announce one change apiece.
    EXPECT_EQ(changes.count(), 5);
    EXPECT_EQ(QuickAccessStore().pinned(), paths({"/srv/c", "/srv/b"}));

    // A folder pinned already, also reached another way, is not pinned twice and
    // nothing is written.
    UserDefaults::shared().setStringList(QuickAccessStore::pinnedKey, sentinel);
    store.pin(FilePath("/srv/x/../b"));
    EXPECT_EQ(changes.count(), 5);
    EXPECT_EQ(stored(QuickAccessStore::pinnedKey), sentinel);

    // Unpinning what is not pinned still assigns and writes the list.
    store.unpin(FilePath("/srv/none"));
    // The write comes from the store's own list, so the sentinel is replaced by the two folders it
    // still holds.
    EXPECT_EQ(changes.count(), 6);
    EXPECT_EQ(stored(QuickAccessStore::pinnedKey), (QStringList{"/srv/c", "/srv/b"}));

    // Assigning a list, as the file views do, writes it too.
    store.setPinned(paths({"/srv/b"}));
    EXPECT_EQ(stored(QuickAccessStore::pinnedKey), QStringList{"/srv/b"});
}

TEST(QuickAccessStore, MovingPinnedPositionsCountsTheDestinationBeforeTheMove)
{
    struct Case {
        QList<qsizetype> sources;
        qsizetype destination;
        QList<FilePath> expected;
    };
    // The destination is a gap in the list as it stands before anything is taken out. Moving 0 to
    // 3 puts /A before /D, at final index 2. Moving 1 to 1 or to 2 names the gaps on either side
    // of /B, so nothing changes. Several sources keep their order in the list: {3, 1} to 0 gives
    // /B, /D first, not /D, /B. Position 9 does not exist and is ignored.
    const QList<Case> cases = {
        {{0}, 3, paths({"/B", "/C", "/A", "/D"})},
        {{0}, 4, paths({"/B", "/C", "/D", "/A"})},
        {{3}, 1, paths({"/A", "/D", "/B", "/C"})},
        {{1}, 1, paths({"/A", "/B", "/C", "/D"})},
        {{1}, 2, paths({"/A", "/B", "/C", "/D"})},
        {{0, 2}, 4, paths({"/B", "/D", "/A", "/C"})},
        {{3, 1}, 0, paths({"/B", "/D", "/A", "/C"})},
        {{9}, 0, paths({"/A", "/B", "/C", "/D"})},
    };
    for (const Case &c : cases) {
        QuickAccessStore store;
        // Replaces whatever the case before left in the defaults.
        store.setPinned(paths({"/A", "/B", "/C", "/D"}));
        store.movePinned(c.sources, c.destination);
        EXPECT_EQ(store.pinned(), c.expected) << c.sources.value(0) << " to " << c.destination;
        EXPECT_EQ(QuickAccessStore().pinned(), c.expected);
    }
}

TEST(QuickAccessStore, MovingAnItemTakesTheTargetsPlaceAndAlwaysWrites)
{
    struct Case {
        const char *item;
        const char *target;
        QList<FilePath> expected;
    };
    // The item ends up at the index the target had. /A onto /C goes from 0 to 2 and so lands after
    // /C, while /D onto /B goes from 3 to 1 and lands before it. An item dropped on itself or one
    // not in the list (/X) changes no order, and both paths are standardized before they are
    // looked up.
    const QList<Case> cases = {
        {"/A", "/C", paths({"/B", "/C", "/A", "/D"})},
        {"/D", "/B", paths({"/A", "/D", "/B", "/C"})},
        {"/B", "/B", paths({"/A", "/B", "/C", "/D"})},
        {"/X", "/B", paths({"/A", "/B", "/C", "/D"})},
        {"/x/../C", "/D/", paths({"/A", "/B", "/D", "/C"})},
    };
    const std::pair<DeskSection, QString> sections[] = {{DeskSection::quickAccess, QuickAccessStore::pinnedKey},
        {DeskSection::apps, QuickAccessStore::appsKey}, {DeskSection::favorites, QuickAccessStore::favoritesKey}};
    for (const auto &[section, key] : sections) {
        for (const Case &c : cases) {
            QuickAccessStore store;
            store.setPinned(paths({"/A", "/B", "/C", "/D"}));
            store.setApps(paths({"/A", "/B", "/C", "/D"}));
            store.setFavorites(paths({"/A", "/B", "/C", "/D"}));
            // Has to follow the setters, which write this same key, and precede the move. Even the
            // cases that keep the order must then replace the sentinel.
            UserDefaults::shared().setStringList(key, sentinel);
            store.moveItem(section, FilePath(c.item), FilePath(c.target));
            QStringList expected;
            for (const FilePath &path : c.expected)
                expected.append(path.toString());
            EXPECT_EQ(stored(key), expected) << key.toStdString() << ": " << c.item << " onto " << c.target;
        }
    }

    QuickAccessStore store;
    store.setFavorites(paths({"/A", "/B", "/C"}));
    store.moveItemToEnd(DeskSection::favorites, FilePath("/B"));
    EXPECT_EQ(store.favorites(), paths({"/A", "/C", "/B"}));
    // A move that finds nothing to move still writes. The call names the recents section, yet it
    // is the favourites key that gets its unchanged list back.
    UserDefaults::shared().setStringList(QuickAccessStore::favoritesKey, sentinel);
    store.moveItemToEnd(DeskSection::recents, FilePath("/none"));
    EXPECT_EQ(stored(QuickAccessStore::favoritesKey), (QStringList{"/A", "/C", "/B"}));
}

TEST(QuickAccessStore, FavouritesToggleAndApplicationsAreKeptOnce)
{
    QuickAccessStore store;
    store.toggleFavorite(FilePath("/srv/./a.txt"));
    store.toggleFavorite(FilePath("/srv/b.txt"));
    EXPECT_EQ(store.favorites(), paths({"/srv/a.txt", "/srv/b.txt"}));
    // The path was added as /srv/./a.txt but kept as /srv/a.txt, so the plain spelling finds it
    // and takes it out.
    store.toggleFavorite(FilePath("/srv/a.txt"));
    EXPECT_EQ(stored(QuickAccessStore::favoritesKey), QStringList{"/srv/b.txt"});

    QSignalSpy apps(&store, &QuickAccessStore::appsChanged);
    store.addApp(FilePath("/opt/x.desktop"));
    store.addApp(FilePath("/opt//x.desktop"));
    // The second spelling is the same file once standardized, so it is neither added nor
    // announced.
    EXPECT_EQ(apps.count(), 1);
    store.removeApp(FilePath("/opt/none.desktop"));
    // Removing an application that is not listed still assigns the list and signals, as unpinning
    // does for folders.
    EXPECT_EQ(apps.count(), 2);
    EXPECT_EQ(stored(QuickAccessStore::appsKey), QStringList{"/opt/x.desktop"});
    store.removeApp(FilePath("/opt/x.desktop"));
    EXPECT_EQ(stored(QuickAccessStore::appsKey), QStringList());
}

TEST(QuickAccessStore, AddFilesAnAddressByItsKind)
{
    TestDir dir;
    const FilePath folder = dir.createDir("Projects");
    const FilePath file = dir.createFile("notes.txt");
    dir.createSymlink("Projects", "link");
    UserDefaults::shared().setStringList(QuickAccessStore::pinnedKey, {});
    QuickAccessStore store;

    // The ending decides, in capitals too, so the path counts as an application although nothing
    // exists there.
    store.add(FilePath("/nowhere/Editor.DESKTOP")); // no look at the disk
    store.add(folder);
    // A link to a folder is filed as a folder under its own path. It is not resolved to Projects,
    // so both stay pinned.
    store.add(dir / "link");
    store.add(FilePath("/nowhere/gone/")); // unreadable, written as a folder
    store.add(file);
    store.add(file); // a favourite stays one
    store.add(FilePath("/nowhere/gone.txt"));

    // Read right after the calls with no waiting in between: when the disk answers, an address is
    // filed by the time add() returns.
    EXPECT_EQ(store.apps(), paths({"/nowhere/Editor.DESKTOP"}));
    EXPECT_EQ(store.pinned(), (QList<FilePath>{folder, dir / "link", FilePath("/nowhere/gone")}));
    EXPECT_EQ(store.favorites(), (QList<FilePath>{file, FilePath("/nowhere/gone.txt")}));
}

// Whether a dropped address is a folder asks its mount: while the mount hangs the store
// goes on, addresses added meanwhile wait their turn, and once it answers they are
// filed in the order they came; folders dropped on the pinned section are taken at once
// and pinned then.
TEST(QuickAccessStore, AddressesOnAHungMountAreFiledInTheirOrderOnceItAnswers)
{
    TestDir dir;
    const FilePath letter = dir.createFile("carta.txt");
    qb::test::HangingMount mount(dir.createDir("share"), {"Obras"}, {"notas.txt"});
    // Where such a mount cannot be set up the test is skipped, not failed.
    if (!mount.isMounted())
        GTEST_SKIP() << mount.reason().toStdString();
    const FilePath folder = mount.path().child(QByteArrayLiteral("Obras"));
    const FilePath notes = mount.path().child(QByteArrayLiteral("notas.txt"));
    UserDefaults::shared().setStringList(QuickAccessStore::pinnedKey, {});
    QuickAccessStore store;

    mount.hang();
    qb::test::EventLoopStalls stalls;
    // The first address blocks on the mount. The letter lies on a disk that answers and the
    // .desktop path needs no disk at all, so either would overtake it if the queue did not hold
    // them back.
    store.add(notes);
    store.add(letter);
    store.add(folder);
    store.add(FilePath("/nowhere/Editor.desktop"));
    // Without a call that is really stuck in the mount, the stall limits below would pass without
    // having tested anything.
    ASSERT_TRUE(qb::test::waitUntil([&] { return mount.blockedCalls() > 0; }));
    qb::test::letTimePass(300);
    EXPECT_LT(stalls.longestMs(), 100);
    qb::test::EventLoopStalls dropStalls;
    EXPECT_TRUE(store.pinFolders({folder})) << "the drop is taken before the answer";
    qb::test::letTimePass(100);
    EXPECT_LT(dropStalls.longestMs(), 100);
    EXPECT_TRUE(store.favorites().isEmpty());
    EXPECT_TRUE(store.pinned().isEmpty());
    EXPECT_TRUE(store.apps().isEmpty()) << "an application waits its turn too";

    mount.release();
    // The application was added last, so once it shows up the addresses before it have been filed
    // as well.
    ASSERT_TRUE(qb::test::waitUntil([&] { return !store.apps().isEmpty(); }));
    EXPECT_EQ(store.favorites(), (QList<FilePath>{notes, letter}));
    // The folder came in through both add() and pinFolders(), yet it is pinned once.
    EXPECT_EQ(store.pinned(), QList<FilePath>{folder});
    EXPECT_EQ(store.apps(), paths({"/nowhere/Editor.desktop"}));
}

TEST(QuickAccessStore, AnAddressThatIsNotTextIsNeverKept)
{
    QuickAccessStore store;
    const QList<FilePath> before = store.pinned();
    // A lone 0xE9 byte is not valid UTF-8, so the path has no exact text form, and the lists are
    // stored as text. Pinning, adding and toggling must all refuse it.
    const FilePath raw("/srv/caf\xe9");
    store.pin(raw);
    store.add(raw);
    store.toggleFavorite(raw);
    store.addApp(FilePath("/srv/caf\xe9.desktop"));
    EXPECT_EQ(store.pinned(), before);
    EXPECT_TRUE(store.favorites().isEmpty());
    EXPECT_TRUE(store.apps().isEmpty());

    // Assigning a whole list drops the bad entry and keeps the rest, so memory and the stored list
    // agree.
    store.setFavorites({raw, FilePath("/srv/ok")});
    EXPECT_EQ(store.favorites(), paths({"/srv/ok"}));
    EXPECT_EQ(QuickAccessStore().favorites(), store.favorites());
}

TEST(QuickAccessStore, PinnedRowsLookLikeHomeAPlaceOrAPlainFolder)
{
    writeUserDirs("XDG_DOWNLOAD_DIR=\"$HOME/Baixados\"\n");
    const FilePath home = homeFolder();
    EXPECT_EQ(QuickAccessStore::pinnedLook(home), (QuickAccessStore::Look{home.lastComponent(), "house.fill"}));
    // A known place is shown under its own title, not under the name the folder has on disk
    // (Baixados). Home and plain folders show their last path component.
    EXPECT_EQ(QuickAccessStore::pinnedLook(home.child(QByteArray("Baixados"))),
        (QuickAccessStore::Look{"Downloads", "arrow.down.circle"}));
    EXPECT_EQ(
        QuickAccessStore::pinnedLook(FilePath("/srv/Projetos")), (QuickAccessStore::Look{"Projetos", "folder.fill"}));
}
