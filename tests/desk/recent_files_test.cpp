/*
 * Exercises the list of recent files, which merges two sources: the history the application
 * records itself and the desktop's recently-used list, read by a query that runs while pages are
 * looking. History is saved in the user defaults and loaded when the model is built, so tests seed
 * it first. Readings of the desktop's list arrive through harvest(), tagged with the generation of
 * the query they belong to. A rebuild checks the files on a worker, which is why tests wait before
 * reading items().
 */
#include "desk/recent_files.h"

#include "platform/desktop/file_list_mime.h"
#include "platform/desktop/recently_used_query.h"
#include "platform/desktop/user_folders.h"
#include "platform/fs/detached_work.h"
#include "platform/fs/files_changed.h"
#include "platform/settings/user_defaults.h"
#include "support/event_loop_stalls.h"
#include "support/hanging_mount.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QSignalSpy>

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace qb;

namespace {

// Spelled out here so that a changed key in the model makes these tests fail.
const QString historyKey = QStringLiteral("recentOpened");
const QString clearedAtKey = QStringLiteral("recentsClearedAt");

// A missing key and a value that is not an object both come back as an empty object. A test that
// needs the key to be absent has to ask contains().
QJsonObject storedHistory()
{
    return UserDefaults::shared().object(historyKey).value_or(QJsonObject());
}

// Goes past record() so that a test can choose the dates. It must run before the model is built,
// because that is when the history is read.
void seedHistory(const QList<std::pair<FilePath, QDateTime>> &entries)
{
    QJsonObject seeded;
    for (const auto &[path, date] : entries)
        seeded.insert(path.toString(), UserDefaults::dateText(date));
    UserDefaults::shared().setValue(historyKey, seeded);
}

// Rebuilds the list and lets its worker's answer land even when a busy machine makes it
// later than the keystroke's wait that rebuild() itself allows.
void rebuildAndSettle(RecentFiles &recents)
{
    recents.rebuild();
    ASSERT_TRUE(waitForDetachedWork(std::chrono::seconds(10)));
    // The worker may be done while its answer is still queued as an event for this thread.
    // Delivering it here lets the caller read items() straight away.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Compares raw bytes because a file name need not be valid text, and two different names could
// look alike once converted.
QList<QByteArray> pathsOf(const QList<RecentItem> &items)
{
    QList<QByteArray> paths;
    for (const RecentItem &item : items)
        paths.append(item.url.bytes());
    return paths;
}

// Fixture files for the desktop's list live below the home folder.
class HomeFiles {
public:
    // The result of mkdir is ignored on purpose: the folder may already exist.
    HomeFiles() : m_folder(homeFolder().child(QByteArray("Documentos"))) { ::mkdir(m_folder.c_str(), 0755); }
    // Without O_TRUNC an existing file is left as it is. The files have to exist, since a path
    // that is gone from the disk is not listed.
    FilePath create(const QByteArray &name) const
    {
        const FilePath path = m_folder.child(name);
        ::close(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
        return path;
    }

private:
    FilePath m_folder;
};

// Both attributes carry the same date, so the expected order does not depend on which of them is
// read. Milliseconds are kept so that dates within one second stay apart.
QByteArray listOf(const QList<std::pair<FilePath, QDateTime>> &files)
{
    QByteArray text = "<?xml version=\"1.0\"?>\n<xbel version=\"1.0\">\n";
    for (const auto &[file, used] : files) {
        const QByteArray date = used.toUTC().toString(Qt::ISODateWithMs).toUtf8();
        text += "<bookmark href=\"" + fileUri(file) + "\" modified=\"" + date + "\" visited=\"" + date + "\"/>\n";
    }
    return text + "</xbel>\n";
}

// Writes a neighbouring file and renames it over the list, so a reader sees either the old list or
// the complete new one. The list becomes a different file on disk each time, which a watch tied to
// the old file alone would miss.
void writeList(const QByteArray &contents)
{
    const FilePath list = RecentlyUsedQuery::defaultFile();
    const FilePath fresh = FilePath(list.bytes() + ".NEW");
    const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, contents.constData(), size_t(contents.size())), contents.size());
    ::close(fd);
    ASSERT_EQ(::rename(fresh.c_str(), list.c_str()), 0);
}

// The counterpart of writeList(): the same file is truncated and written again. There is no
// O_CREAT, so a list must already be there.
void rewriteListInPlace(const QByteArray &contents)
{
    const int fd = ::open(RecentlyUsedQuery::defaultFile().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, contents.constData(), size_t(contents.size())), contents.size());
    ::close(fd);
}

// For feeding harvest() directly, which leaves the desktop's file and the watching of it out of
// the test.
std::vector<RecentlyUsedEntry> entriesOf(const QList<std::pair<FilePath, QDateTime>> &files)
{
    std::vector<RecentlyUsedEntry> entries;
    for (const auto &[path, date] : files)
        entries.push_back({path, date});
    return entries;
}

} // namespace

TEST(RecentFiles, RecordingStoresThePathWithTheMomentItWasOpenedAndLists)
{
    test::TestDir dir;
    const FilePath notes = dir.createFile("notes.txt");
    RecentFiles recents;
    QSignalSpy changed(&recents, &RecentFiles::itemsChanged);
    // One millisecond of slack for the clock's resolution.
    const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-1);
    // The "/./" must vanish, or the history would hold a key that differs from the plain path.
    recents.record(FilePath(dir.path().bytes() + "/./notes.txt"));

    ASSERT_TRUE(recents.history().contains(notes));
    EXPECT_GE(recents.history().value(notes), before);
    const QJsonObject stored = storedHistory();
    ASSERT_EQ(stored.size(), 1);
    // The saved text has to give back exactly the date held in memory, so the model may not keep
    // anything finer than the milliseconds it stores.
    EXPECT_EQ(QDateTime::fromString(stored.value(notes.toString()).toString(), Qt::ISODateWithMs),
        recents.history().value(notes));
    // Listed at once, without waiting for a rebuild.
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(recents.items().size(), 1);
    EXPECT_EQ(recents.items()[0], (RecentItem{notes, recents.history().value(notes)}));
    // A new model reads the history back.
    EXPECT_EQ(RecentFiles().history(), recents.history());
}

TEST(RecentFiles, NothingIsRecordedWhileRecentsAreOff)
{
    test::TestDir dir;
    UserDefaults::shared().setBool(QStringLiteral("showRecents"), false);
    EXPECT_FALSE(RecentFiles::isEnabled());
    RecentFiles recents;
    recents.record(dir.createFile("a.txt"));
    EXPECT_TRUE(recents.history().isEmpty());
    // The key must be absent, not just hold an empty object.
    EXPECT_FALSE(UserDefaults::shared().contains(historyKey));
    // A desk page coming on screen starts nothing.
    QObject page;
    recents.addViewer(&page);
    EXPECT_FALSE(recents.hasQuery());
    EXPECT_EQ(recents.viewers(), 0);

    // Anything but a Boolean means on.
    UserDefaults::shared().setString(QStringLiteral("showRecents"), QStringLiteral("no"));
    EXPECT_TRUE(RecentFiles::isEnabled());
}

TEST(RecentFiles, OnlyThe150NewestAreKept)
{
    QList<std::pair<FilePath, QDateTime>> seeded;
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-1);
    // Dates rise with the number, so /f/0 is the oldest, and all lie a day back, before anything
    // recorded now. None of these files exist: the history is not checked against the disk, only
    // the shown list is.
    for (int i = 0; i < RecentFiles::historyLimit; ++i)
        seeded.append({FilePath("/f/" + QByteArray::number(i)), start.addSecs(i)});
    seedHistory(seeded);

    RecentFiles recents;
    ASSERT_EQ(recents.history().size(), RecentFiles::historyLimit);
    // This makes one entry too many, and the oldest, /f/0, has to go.
    recents.record(FilePath("/f/new"));
    EXPECT_EQ(recents.history().size(), RecentFiles::historyLimit);
    EXPECT_FALSE(recents.history().contains(FilePath("/f/0")));
    EXPECT_TRUE(recents.history().contains(FilePath("/f/1")));
    EXPECT_TRUE(recents.history().contains(FilePath("/f/new")));
    EXPECT_EQ(storedHistory().size(), RecentFiles::historyLimit);

    // Opening a listed file again only moves its date.
    recents.record(FilePath("/f/1"));
    EXPECT_EQ(recents.history().size(), RecentFiles::historyLimit);
    // Recording /f/1 again replaces its entry, so the count does not rise and /f/2, now the
    // oldest, is not pushed out.
    EXPECT_TRUE(recents.history().contains(FilePath("/f/2")));
}

TEST(RecentFiles, AMalformedHistoryStartsEmpty)
{
    QJsonObject malformed;
    malformed.insert(QStringLiteral("/a"), UserDefaults::dateText(QDateTime::currentDateTimeUtc()));
    // One value that is not a date discards the whole history, the valid entry for /a included.
    malformed.insert(QStringLiteral("/b"), 12);
    UserDefaults::shared().setValue(historyKey, malformed);
    EXPECT_TRUE(RecentFiles().history().isEmpty());
    UserDefaults::shared().setString(historyKey, QStringLiteral("garbage"));
    EXPECT_TRUE(RecentFiles().history().isEmpty());
}

TEST(RecentFiles, APathThatIsNotTextIsNotRecorded)
{
    RecentFiles recents;
    // The history is a JSON object with paths as keys, and this name has no exact text form to
    // serve as one.
    recents.record(FilePath("/tmp/caf\xe9.txt"));
    EXPECT_TRUE(recents.history().isEmpty());
}

TEST(RecentFiles, WhatMayBeShown)
{
    test::TestDir dir;
    dir.createDir("Library");
    dir.createDir(".config");
    // A hidden folder anywhere on the way hides the file, not just a leading dot in its own name.
    // A link is judged by what it points to: one with a living target is shown, a dangling one
    // counts as deleted.
    const struct {
        FilePath path;
        bool showable;
    } cases[] = {
        {dir.createFile("notes.txt"), true},
        {dir.createDir("Fotos"), true},
        {dir.createFile("Library/a user's own library.txt"), true},
        {dir.createSymlink("notes.txt", "link to notes"), true},
        {dir.createFile(".hidden"), false},
        {dir.createFile(".config/inside a hidden folder.txt"), false},
        {dir.createFile("editor.desktop"), false},
        {dir / "deleted.txt", false},
        {dir.createSymlink("nowhere", "dangling"), false},
    };
    for (const auto &row : cases)
        EXPECT_EQ(RecentFiles::isShowable(row.path), row.showable) << row.path.toString().toStdString();
}

TEST(RecentFiles, BothSourcesMergeNewestFirstWithTheLaterDate)
{
    test::TestDir dir;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const FilePath both = dir.createFile("both.txt");
    const FilePath opened = dir.createFile("opened.txt");
    const FilePath used = dir.createFile("used.txt");
    // gone.txt has the newest date of all but was never created, so it must not appear.
    seedHistory({{both, now.addSecs(-100)}, {opened, now.addSecs(-50)}, {dir / "gone.txt", now}});
    RecentFiles recents;
    recents.startQuery();
    ASSERT_TRUE(recents.hasQuery());
    // A reading counts only with the generation of the running query, hence startQuery() above.
    // both.txt has -100 in the history and -10 here; the later date wins and puts it ahead of
    // opened.txt at -50.
    recents.harvest(recents.queryGeneration(), entriesOf({{both, now.addSecs(-10)}, {used, now.addSecs(-70)}}));
    EXPECT_EQ(recents.items(),
        (QList<RecentItem>{{both, now.addSecs(-10)}, {opened, now.addSecs(-50)}, {used, now.addSecs(-70)}}));

    // The history's date wins when it is the later one.
    recents.harvest(recents.queryGeneration(), entriesOf({{both, now.addSecs(-200)}}));
    EXPECT_EQ(recents.items(), (QList<RecentItem>{{opened, now.addSecs(-50)}, {both, now.addSecs(-100)}}));
}

TEST(RecentFiles, AReadingOfAStoppedQueryIsDropped)
{
    test::TestDir dir;
    const FilePath file = dir.createFile("a.txt");
    RecentFiles recents;
    QObject page;
    recents.addViewer(&page);
    // The generation tells a late reading from a current one. It has to be refused both while no
    // query runs and after a newer query has started.
    const quint64 first = recents.queryGeneration();
    ASSERT_NE(first, 0u);
    recents.removeViewer(&page);
    EXPECT_FALSE(recents.hasQuery());
    recents.harvest(first, entriesOf({{file, QDateTime::currentDateTimeUtc()}}));
    EXPECT_TRUE(recents.indexed().isEmpty());

    recents.addViewer(&page);
    // A number used twice would let the old reading pass for a new one.
    ASSERT_GT(recents.queryGeneration(), first);
    recents.harvest(first, entriesOf({{file, QDateTime::currentDateTimeUtc()}}));
    EXPECT_TRUE(recents.indexed().isEmpty());
    EXPECT_TRUE(recents.items().isEmpty());
}

TEST(RecentFiles, AFileUsedAtTheClearingMomentIsHiddenOneMillisecondLaterShown)
{
    test::TestDir dir;
    const QDateTime clearedAt = QDateTime::currentDateTimeUtc().addSecs(-60);
    UserDefaults::shared().setDate(clearedAtKey, clearedAt);
    const FilePath at = dir.createFile("at.txt");
    const FilePath after = dir.createFile("after.txt");
    const FilePath before = dir.createFile("before.txt");
    // A file is shown only if its date is strictly later than the clearing: equal is hidden, one
    // millisecond more is shown, one second less is hidden.
    seedHistory({{at, clearedAt}, {after, clearedAt.addMSecs(1)}, {before, clearedAt.addSecs(-1)}});
    RecentFiles recents;
    rebuildAndSettle(recents);
    EXPECT_EQ(recents.items(), (QList<RecentItem>{{after, clearedAt.addMSecs(1)}}));
}

TEST(RecentFiles, TheSixtyNewestAreListed)
{
    test::TestDir dir;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<std::pair<FilePath, QDateTime>> seeded;
    // Seeds one file more than the list shows, f0 the newest and f60 the oldest, so the list must
    // run from f0 to f59.
    for (int i = 0; i < 61; ++i)
        seeded.append({dir.createFile("f" + QByteArray::number(i)), now.addSecs(-i)});
    seedHistory(seeded);
    RecentFiles recents;
    rebuildAndSettle(recents);
    ASSERT_EQ(recents.items().size(), RecentFiles::listLimit);
    EXPECT_EQ(recents.items().front().url, seeded[0].first);
    EXPECT_EQ(recents.items().back().url, seeded[59].first);

    // Files that cannot be shown make room for older ones.
    ASSERT_EQ(::unlink(seeded[3].first.c_str()), 0);
    // With f3 deleted, f60 moves up into the last row. The limit therefore has to be applied after
    // the files that cannot be shown are taken out; cutting first would leave 59.
    rebuildAndSettle(recents);
    ASSERT_EQ(recents.items().size(), RecentFiles::listLimit);
    EXPECT_EQ(recents.items().back().url, seeded[60].first);
}

TEST(RecentFiles, AnUnchangedListIsNotPublishedAgain)
{
    test::TestDir dir;
    RecentFiles recents;
    recents.record(dir.createFile("a.txt"));
    // Created after record(), whose own signal must not be counted.
    QSignalSpy changed(&recents, &RecentFiles::itemsChanged);
    rebuildAndSettle(recents);
    EXPECT_EQ(changed.count(), 0);
}

TEST(RecentFiles, TheDesktopsListIsFollowedWhileAPageLooks)
{
    HomeFiles home;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const FilePath a = home.create("a.txt");
    const FilePath b = home.create("b.txt");
    // The history refuses a name that is not text, but the desktop's list may contain one, and it
    // must be shown.
    const FilePath notText = home.create("caf\xe9.txt");
    writeList(listOf({{a, now.addSecs(-20)}, {notText, now.addSecs(-10)}}));

    RecentFiles recents;
    // Has to exist before the page is added, because loading starts within that call. The two
    // signals expected below are loading going on and off again.
    QSignalSpy loading(&recents, &RecentFiles::loadingChanged);
    QObject page;
    recents.addViewer(&page);
    EXPECT_TRUE(recents.loading());
    ASSERT_TRUE(test::waitUntil([&] { return !recents.items().isEmpty(); }));
    EXPECT_FALSE(recents.loading());
    EXPECT_EQ(loading.count(), 2);
    EXPECT_EQ(pathsOf(recents.items()), (QList<QByteArray>{notText.bytes(), a.bytes()}));

    // Replaces the file by a rename, then the next write changes it in place; both have to be
    // noticed. Each reading stands for the whole list, so a.txt goes when b.txt alone is named.
    writeList(listOf({{b, now.addSecs(-5)}}));
    EXPECT_TRUE(test::waitUntil([&] { return pathsOf(recents.items()) == QList<QByteArray>{b.bytes()}; }));
    rewriteListInPlace(listOf({{a, now.addSecs(-1)}}));
    EXPECT_TRUE(test::waitUntil([&] { return pathsOf(recents.items()) == QList<QByteArray>{a.bytes()}; }));
}

TEST(RecentFiles, AfterClearingOlderFilesStayOutEvenWhenListedAgain)
{
    HomeFiles home;
    const FilePath a = home.create("a.txt");
    // Five seconds back, so the file's date lies before the clearing further down.
    const QDateTime used = QDateTime::currentDateTimeUtc().addSecs(-5);
    writeList(listOf({{a, used}}));
    RecentFiles recents;
    recents.record(home.create("opened.txt"));
    QObject page;
    recents.addViewer(&page);
    // One item comes from the desktop's list and one from the history, so the clearing has both
    // sources to deal with.
    ASSERT_TRUE(test::waitUntil([&] { return recents.items().size() == 2; }));

    recents.clearAll();
    EXPECT_TRUE(recents.items().isEmpty());
    EXPECT_TRUE(recents.history().isEmpty());
    EXPECT_TRUE(storedHistory().isEmpty());
    EXPECT_TRUE(UserDefaults::shared().date(clearedAtKey).has_value());
    // Clearing does not stop the query; the page is still looking.
    EXPECT_TRUE(recents.hasQuery());

    writeList(listOf({{a, used}}) + "\n");
    // items() is already empty, so waiting on it would prove nothing. indexed() keeps the entry
    // whatever its date, and the clearing date is applied when the shown list is made.
    ASSERT_TRUE(test::waitUntil([&] { return !recents.indexed().isEmpty(); }));
    EXPECT_TRUE(recents.items().isEmpty());
}

TEST(RecentFiles, RemovingTakesAFileOutUntilItIsListedAgain)
{
    HomeFiles home;
    const FilePath a = home.create("a.txt");
    const FilePath b = home.create("b.txt");
    const QDateTime used = QDateTime::currentDateTimeUtc().addSecs(-5);
    RecentFiles recents;
    // Now b.txt is known to both sources, so removing it has to strike it from the history, the
    // saved history and the index alike.
    recents.record(b);
    recents.startQuery();
    recents.harvest(recents.queryGeneration(), entriesOf({{a, used}, {b, used}}));
    ASSERT_EQ(recents.items().size(), 2);

    recents.remove(b);
    EXPECT_EQ(pathsOf(recents.items()), QList<QByteArray>{a.bytes()});
    EXPECT_FALSE(recents.history().contains(b));
    EXPECT_FALSE(storedHistory().contains(b.toString()));
    EXPECT_FALSE(recents.indexed().contains(b));

    // The desktop's list still names it.
    recents.harvest(recents.queryGeneration(), entriesOf({{a, used}, {b, used}}));
    // Removal leaves no mark behind: the next reading that names b.txt brings it back.
    EXPECT_EQ(recents.items().size(), 2);
}

TEST(RecentFiles, ChangedFilesRebuildOnceAfterTheDelay)
{
    test::TestDir dir;
    const FilePath a = dir.createFile("a.txt");
    RecentFiles recents;
    // Short enough to keep the test quick, yet long enough for the three triggers below to fall
    // into one delay.
    recents.setRebuildDelay(20);
    recents.record(a);
    // Listed at once when the disk answers in time; on a busy machine a moment later.
    ASSERT_TRUE(test::waitUntil([&] { return recents.items().size() == 1; }));
    // Starts counting once the file is listed, so only the change made by its deletion is seen.
    QSignalSpy changed(&recents, &RecentFiles::itemsChanged);
    ASSERT_EQ(::unlink(a.c_str()), 0);
    FilesChanged::post();
    FilesChanged::post();
    recents.applicationBecameActive();
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_TRUE(recents.items().isEmpty());
    // Twice the delay, so a second list published late would still be counted.
    test::letTimePass(40);
    EXPECT_EQ(changed.count(), 1);
}

TEST(RecentFiles, EachPageCountsOnce)
{
    RecentFiles recents;
    QObject first;
    QObject second;
    QObject stranger;
    recents.addViewer(&first);
    ASSERT_TRUE(recents.hasQuery());
    // An unchanged generation shows that more pages share the running query and do not restart it.
    const quint64 generation = recents.queryGeneration();
    // Counted again (it came on screen, then onboarding ended): still one.
    recents.addViewer(&first);
    recents.addViewer(&second);
    EXPECT_EQ(recents.viewers(), 2);
    EXPECT_EQ(recents.queryGeneration(), generation);

    // A page that never counted itself in counts out nobody.
    recents.removeViewer(&stranger);
    recents.removeViewer(&first);
    // Counting the same page out twice must not use up the second page's place, or the query would
    // stop while that page is still looking.
    recents.removeViewer(&first);
    EXPECT_EQ(recents.viewers(), 1);
    EXPECT_TRUE(recents.hasQuery());
    recents.removeViewer(&second);
    EXPECT_EQ(recents.viewers(), 0);
    EXPECT_FALSE(recents.hasQuery());

    // A page that goes away counts itself out.
    {
        // Destroyed at the end of this block without a call to removeViewer(). Its destruction
        // alone has to bring the count to zero and stop the query.
        QObject fleeting;
        recents.addViewer(&fleeting);
        EXPECT_TRUE(recents.hasQuery());
    }
    EXPECT_EQ(recents.viewers(), 0);
    EXPECT_FALSE(recents.hasQuery());
}

TEST(RecentFiles, AHeldQueryIsNotStartedTwice)
{
    RecentFiles recents;
    recents.startQuery();
    const quint64 generation = recents.queryGeneration();
    recents.startQuery();
    EXPECT_EQ(recents.queryGeneration(), generation);
    // Queries are children of the model, so a second one would be found here even if the
    // generation had not moved.
    EXPECT_EQ(recents.findChildren<RecentlyUsedQuery *>().size(), 1);
}

TEST(RecentFiles, DisablingStopsEverythingButKeepsTheHistory)
{
    test::TestDir dir;
    RecentFiles recents;
    recents.record(dir.createFile("a.txt"));
    QObject first;
    QObject second;
    recents.addViewer(&first);
    recents.addViewer(&second);

    // Turns the setting off, stops the query, forgets the pages and empties the shown list. The
    // history stays, in memory and saved.
    recents.disable();
    EXPECT_EQ(UserDefaults::shared().boolean(QStringLiteral("showRecents")), false);
    EXPECT_FALSE(recents.hasQuery());
    EXPECT_EQ(recents.viewers(), 0);
    EXPECT_TRUE(recents.items().isEmpty());
    EXPECT_EQ(recents.history().size(), 1);
    EXPECT_EQ(storedHistory().size(), 1);

    // Switched on again from the settings with no page open: a new query starts.
    UserDefaults::shared().setBool(QStringLiteral("showRecents"), true);
    // The query is asked for directly, with no page counted. Removing a page that was forgotten on
    // disabling must not stop it.
    recents.startQuery();
    EXPECT_TRUE(recents.hasQuery());
    // The forgotten pages count out nobody.
    recents.removeViewer(&first);
    EXPECT_TRUE(recents.hasQuery());
}

TEST(RecentFiles, WithoutTheListsFolderTheHistoryAloneIsListed)
{
    test::TestDir dir;
    const FilePath a = dir.createFile("a.txt");
    seedHistory({{a, QDateTime::currentDateTimeUtc()}});
    ::setenv("XDG_DATA_HOME", (dir / "missing").c_str(), 1);
    RecentFiles recents;
    QSignalSpy loading(&recents, &RecentFiles::loadingChanged);
    // The folder named by XDG_DATA_HOME does not exist, so there is nothing to read or follow and
    // the query ends by itself. Loading must still be switched off again, which makes two signals,
    // and the history is listed regardless.
    recents.startQuery();
    ASSERT_TRUE(test::waitUntil([&] { return !recents.hasQuery(); }));
    EXPECT_EQ(pathsOf(recents.items()), QList<QByteArray>{a.bytes()});
    EXPECT_FALSE(recents.loading());
    EXPECT_EQ(loading.count(), 2);
}

// A file opened from a share that has gone to sleep since: the list is rebuilt without
// the window waiting for the share, follows once it answers, and a clearing meanwhile
// is not undone by that late answer.
TEST(RecentFiles, AFileOnAHungMountHoldsNoEventLoopAndIsListedOnceItAnswers)
{
    test::TestDir dir;
    // The mount gets a test folder of its own, apart from the one that holds the local file.
    test::TestDir mounts;
    test::HangingMount mount(mounts.createDir("share"), {}, {"planta.pdf"});
    if (!mount.isMounted())
        GTEST_SKIP() << mount.reason().toStdString();
    const FilePath far = mount.path().child(QByteArrayLiteral("planta.pdf"));
    const FilePath near = dir.createFile("notas.txt");
    RecentFiles recents;
    recents.record(far);
    // The far file is recorded and listed while the mount still answers, so there is an old list
    // to keep during the hang.
    ASSERT_TRUE(test::waitUntil([&] { return pathsOf(recents.items()) == QList<QByteArray>{far.bytes()}; }));

    mount.hang();
    // Made before record(), so that a stall caused by that call itself is measured too.
    test::EventLoopStalls stalls;
    // The rebuild checks the far file as well and gets stuck there. Even the near file has to
    // wait, since the list is published as a whole.
    recents.record(near);
    ASSERT_TRUE(test::waitUntil([&] { return mount.blockedCalls() > 0; }));
    test::letTimePass(200);
    EXPECT_LT(stalls.longestMs(), 100);
    EXPECT_EQ(pathsOf(recents.items()), QList<QByteArray>{far.bytes()}) << "the list waits for the answer";
    mount.release();
    ASSERT_TRUE(test::waitUntil([&] { return recents.items().size() == 2; }));
    // near.txt was opened later, so it comes first.
    EXPECT_EQ(pathsOf(recents.items()), (QList<QByteArray>{near.bytes(), far.bytes()}));

    mount.hang();
    recents.rebuild();
    // Makes sure the rebuild is already stuck in the mount when the list is cleared; otherwise no
    // late answer would exist to be dropped.
    ASSERT_TRUE(test::waitUntil([&] { return mount.blockedCalls() > 0; }));
    recents.clearAll();
    mount.release();
    ASSERT_TRUE(test::waitUntil([&] { return mount.blockedCalls() == 0; }));
    // Once the blocked call returns, the worker's answer still has to reach this thread. The pause
    // gives it time to arrive and do harm if it were accepted.
    test::letTimePass(100);
    EXPECT_TRUE(recents.items().isEmpty());
}
