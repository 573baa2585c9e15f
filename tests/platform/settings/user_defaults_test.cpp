/*
 * Checks a settings store kept as one JSON file, from typed reads and change signals to writes
 * shared with other instances and files it cannot read. The tests share a fixture that gives each
 * its own temporary folder. They set values through one store, then look at the result through a
 * second store, a separate writer process or the raw bytes on disk. A store writes by itself a
 * while after a change, at once on flush(), and when it is destroyed, so each test has to pass one
 * of these points before it expects anything in the file.
 */
#include "platform/settings/user_defaults.h"
#include "platform/texts/interface_language.h"

#include "platform/fs/unique_fd.h"
#include "platform/texts/translations.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSaveFile>
#include <QSignalSpy>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;

class UserDefaultsTest : public ::testing::Test {
protected:
    // The path ends like that of the process's own store below XDG_CONFIG_HOME, which the quitting
    // test relies on. A test that puts something at this path before a store has run must make the
    // folder itself.
    QString file() const { return m_dir.path().toString() + QStringLiteral("/Quillbrook/defaults.json"); }
    // Reads the bytes on disk without going through a store, so a change that a store still holds
    // only in memory does not show up here.
    QByteArray fileText() const { return TestDir::readFile(FilePath(QFile::encodeName(file()))); }
    TestDir m_dir;
};

// Counts the times a file of a folder is replaced by a rename, as every write of the
// settings replaces it.
class ReplacementCounter {
public:
    // The folder is watched rather than the file, because a rename puts a new inode under the name
    // and a watch on the old one would miss it. The folder must therefore exist by now.
    // IN_NONBLOCK lets count() stop once no events are left instead of waiting for the next one.
    ReplacementCounter(const QString &folder, const QByteArray &name)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), m_name(name)
    {
        ::inotify_add_watch(m_fd.get(), QFile::encodeName(folder).constData(), IN_MOVED_TO);
    }

    // Drains the events queued since the last call and returns the total since construction, not
    // the number of new ones.
    int count()
    {
        // The bytes are read as inotify_event records, so the buffer needs the alignment of that
        // type.
        alignas(inotify_event) std::array<char, 4096> buffer;
        ssize_t length = 0;
        while ((length = ::read(m_fd.get(), buffer.data(), buffer.size())) > 0) {
            for (ssize_t at = 0; at < length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer.data() + at);
                // Other names moved into the folder are passed over. The name is padded with NUL
                // bytes, and building the QByteArray from a plain pointer stops at the first of
                // them.
                if (event->len > 0 && QByteArray(event->name) == m_name)
                    ++m_count;
                // Records vary in length: a 16-byte header, then len bytes of padded name. For
                // defaults.json, 13 characters and a NUL are padded to 16, so the next record
                // starts 32 bytes on.
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
        return m_count;
    }

private:
    UniqueFd m_fd;
    QByteArray m_name;
    // Kept between calls, since events already read are gone from the queue.
    int m_count = 0;
};

// The inner block matters: nothing calls flush(), so the values reach the file only because the
// first store is destroyed before the second one opens it.
TEST_F(UserDefaultsTest, ValuesSurviveANewInstance)
{
    {
        UserDefaults defaults(file());
        defaults.setString(QStringLiteral("startPage"), QStringLiteral("homeFolder"));
        defaults.setBool(QStringLiteral("showHiddenByDefault"), true);
        defaults.setStringList(QStringLiteral("quickAccessPinned"), {QStringLiteral("/a"), QStringLiteral("/b")});
        // The 5 milliseconds show that a date is not cut to whole seconds.
        defaults.setDate(QStringLiteral("recentsClearedAt"), QDateTime(QDate(2026, 3, 1), QTime(12, 0, 0, 5), Qt::UTC));
    }
    UserDefaults again(file());
    EXPECT_EQ(again.string(QStringLiteral("startPage")), QStringLiteral("homeFolder"));
    EXPECT_EQ(again.boolean(QStringLiteral("showHiddenByDefault")), true);
    EXPECT_EQ(again.stringList(QStringLiteral("quickAccessPinned")),
        QStringList({QStringLiteral("/a"), QStringLiteral("/b")}));
    EXPECT_EQ(again.date(QStringLiteral("recentsClearedAt"))->toMSecsSinceEpoch(),
        QDateTime(QDate(2026, 3, 1), QTime(12, 0, 0, 5), Qt::UTC).toMSecsSinceEpoch());
    // Read as a plain value, the same date is ISO 8601 text in UTC with three digits of
    // milliseconds, which fixes the form used in the file.
    EXPECT_EQ(again.value(QStringLiteral("recentsClearedAt")).toString(), QStringLiteral("2026-03-01T12:00:00.005Z"));
}

// The typed getters do not convert: the text "true" is no Boolean and true is no integer.
// EXPECT_FALSE passes here on an empty result.
TEST_F(UserDefaultsTest, AValueOfAnotherTypeReadsAsAbsent)
{
    UserDefaults defaults(file());
    defaults.setValue(QStringLiteral("text"), QStringLiteral("true"));
    defaults.setValue(QStringLiteral("flag"), true);
    defaults.setValue(QStringLiteral("fraction"), 1.5);
    defaults.setValue(QStringLiteral("mixed"), QJsonArray{QStringLiteral("a"), 1});

    EXPECT_FALSE(defaults.boolean(QStringLiteral("text")));
    EXPECT_FALSE(defaults.string(QStringLiteral("flag")));
    EXPECT_FALSE(defaults.integer(QStringLiteral("flag")));
    // 1.5 is not whole, so it is refused as an integer rather than rounded, while number() still
    // gives it.
    EXPECT_FALSE(defaults.integer(QStringLiteral("fraction")));
    EXPECT_EQ(defaults.number(QStringLiteral("fraction")), 1.5);
    // One element that is not a string makes the whole list absent. The string beside it is not
    // returned alone, though array() still hands out both.
    EXPECT_FALSE(defaults.stringList(QStringLiteral("mixed")));
    EXPECT_TRUE(defaults.array(QStringLiteral("mixed")));
    EXPECT_FALSE(defaults.date(QStringLiteral("text")));
    EXPECT_FALSE(defaults.string(QStringLiteral("missing")));
}

TEST_F(UserDefaultsTest, ACorruptFileReadsAsEmpty)
{
    // The temporary store is destroyed at the end of this statement, which creates the folder and
    // a good file for the next lines to damage.
    UserDefaults(file()).setBool(QStringLiteral("x"), true);
    QFile corrupt(file());
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly | QIODevice::Truncate));
    corrupt.write("{ not json");
    corrupt.close();
    UserDefaults defaults(file());
    EXPECT_FALSE(defaults.contains(QStringLiteral("x")));
    // A damaged file must not block later writes: this value has to replace it and be readable by
    // a new store.
    defaults.setBool(QStringLiteral("y"), true);
    defaults.flush();
    EXPECT_EQ(UserDefaults(file()).boolean(QStringLiteral("y")), true);
}

// Signals arrive before the setter returns, so no waiting is needed. Removing a key that exists
// counts as a change like setting it.
TEST_F(UserDefaultsTest, EachChangeIsSignalledWithItsKey)
{
    UserDefaults defaults(file());
    QSignalSpy spy(&defaults, &UserDefaults::changed);
    defaults.setBool(QStringLiteral("confirmTrash"), true);
    defaults.setBool(QStringLiteral("confirmTrash"), true); // unchanged: no signal
    defaults.remove(QStringLiteral("confirmTrash"));
    // Fatal on purpose, since the lines below index the first two signals.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("confirmTrash"));
    EXPECT_EQ(spy.at(1).at(0).toString(), QStringLiteral("confirmTrash"));
    EXPECT_FALSE(defaults.contains(QStringLiteral("confirmTrash")));
}

TEST_F(UserDefaultsTest, ChangesByAnotherInstanceArriveWithTheirKeys)
{
    UserDefaults mine(file());
    mine.setBool(QStringLiteral("kept"), true);
    // Made after "kept" is set, so that only what arrives from the other store is counted.
    QSignalSpy spy(&mine, &UserDefaults::changed);

    UserDefaults(file()).setString(QStringLiteral("startPage"), QStringLiteral("lastFolder"));

    // Nothing calls reload() here: the store has to notice the replaced file by itself while the
    // wait runs.
    ASSERT_TRUE(qb::test::waitUntil([&] { return mine.string(QStringLiteral("startPage")).has_value(); }));
    EXPECT_EQ(mine.string(QStringLiteral("startPage")), QStringLiteral("lastFolder"));
    EXPECT_EQ(mine.boolean(QStringLiteral("kept")), true);
    // One signal, for startPage. "kept" has the same value as before, so reading the file again
    // must not announce it.
    EXPECT_EQ(spy.count(), 1);
}

// Without a fourth argument a writer does not wait for its input and writes all its keys once, as
// its store is destroyed. The two writes can then meet, and each has to merge with what the other
// left in the file.
TEST_F(UserDefaultsTest, TwoProcessesWritingAtOnceLoseNoKey)
{
    constexpr int perProcess = 40;
    QProcess first, second;
    const QStringList common{file()};
    first.start(
        QStringLiteral(QB_DEFAULTS_WRITER), common + QStringList{QStringLiteral("first"), QString::number(perProcess)});
    second.start(QStringLiteral(QB_DEFAULTS_WRITER),
        common + QStringList{QStringLiteral("second"), QString::number(perProcess)});
    ASSERT_TRUE(first.waitForFinished(60000));
    ASSERT_TRUE(second.waitForFinished(60000));
    // In this form the writer returns 0 without looking at its notice, so a lost write shows only
    // in the key checks below.
    ASSERT_EQ(first.exitCode(), 0);
    ASSERT_EQ(second.exitCode(), 0);

    UserDefaults result(file());
    for (int i = 0; i < perProcess; ++i) {
        EXPECT_EQ(result.integer(QStringLiteral("first") + QString::number(i)), i);
        EXPECT_EQ(result.integer(QStringLiteral("second") + QString::number(i)), i);
    }
}

TEST_F(UserDefaultsTest, AWriteWaitsForTheLockWithoutHoldingUpTheCaller)
{
    UserDefaults defaults(file());
    defaults.setString(QStringLiteral("startPage"), QStringLiteral("homeFolder"));
    defaults.flush();

    // Another instance holds the lock (and is alive: it is this process).
    QLockFile other(file() + QStringLiteral(".lock"));
    // A lock of its own on the store's lock file, which the store cannot take until unlock() even
    // though both live in this process.
    ASSERT_TRUE(other.tryLock(0));
    defaults.setString(QStringLiteral("lastFolder"), QStringLiteral("/srv/a"));
    // Reads come from memory, so the new value is visible at once although it cannot be written
    // yet.
    EXPECT_EQ(defaults.string(QStringLiteral("lastFolder")), QStringLiteral("/srv/a"));
    // Longer than a writer used to wait before it wrote without the lock.
    qb::test::letTimePass(6000);
    EXPECT_FALSE(fileText().contains("lastFolder"));

    other.unlock();
    // No further call is made on the store: the waiting write must go ahead by itself once the
    // lock is free.
    ASSERT_TRUE(qb::test::waitUntil([&] { return fileText().contains("/srv/a"); }));
    EXPECT_TRUE(defaults.notice().isEmpty());
    EXPECT_EQ(UserDefaults(file()).string(QStringLiteral("startPage")), QStringLiteral("homeFolder"));
}

TEST_F(UserDefaultsTest, ChangesInQuickSuccessionAreWrittenTogether)
{
    UserDefaults defaults(file());
    defaults.setBool(QStringLiteral("kept"), true);
    // Creates the folder that the counter watches, and gets the write of "kept" out of the way
    // before counting starts.
    defaults.flush();
    ReplacementCounter writes(QFileInfo(file()).absolutePath(), "defaults.json");

    // A walk through a hundred folders: each one is remembered, and read back at once.
    for (int n = 1; n <= 100; ++n) {
        defaults.setString(QStringLiteral("lastFolder"), QStringLiteral("/srv/%1").arg(n));
        EXPECT_EQ(defaults.string(QStringLiteral("lastFolder")), QStringLiteral("/srv/%1").arg(n));
    }
    ASSERT_TRUE(qb::test::waitUntil([&] { return fileText().contains("\"/srv/100\""); }));
    // A hundred changes, one rename: only the last value reached the disk.
    EXPECT_EQ(writes.count(), 1);

    // The next change waits for the second to end.
    defaults.setString(QStringLiteral("lastFolder"), QStringLiteral("/srv/next"));
    // Short enough to fall inside the pause after the previous write, so the new value must still
    // be missing from the file.
    qb::test::letTimePass(300);
    EXPECT_FALSE(fileText().contains("/srv/next"));
    EXPECT_EQ(writes.count(), 1);
    ASSERT_TRUE(qb::test::waitUntil([&] { return fileText().contains("/srv/next"); }));
    EXPECT_EQ(writes.count(), 2);
    EXPECT_EQ(UserDefaults(file()).boolean(QStringLiteral("kept")), true);
}

TEST_F(UserDefaultsTest, AChangeNotYetWrittenHoldsOverAnotherInstancesWrite)
{
    UserDefaults mine(file());
    mine.setString(QStringLiteral("startPage"), QStringLiteral("lastFolder"));
    mine.setString(QStringLiteral("removedHere"), QStringLiteral("x"));
    // Puts both old values on disk, so that the other process loads them and writes them back as
    // its own view.
    mine.flush();
    mine.setString(QStringLiteral("startPage"), QStringLiteral("homeFolder"));
    mine.remove(QStringLiteral("removedHere"));

    // Another process writes its keys (and its view of the two) before this one writes.
    QProcess other;
    other.start(QStringLiteral(QB_DEFAULTS_WRITER), {file(), QStringLiteral("other"), QStringLiteral("3")});
    ASSERT_TRUE(other.waitForFinished(30000));
    ASSERT_EQ(other.exitCode(), 0);
    // The merge goes key by key: keys changed here and not yet written keep their state in memory,
    // a removal included, and the rest come from the file. other2 below shows that the file was
    // really read.
    mine.reload();
    EXPECT_EQ(mine.string(QStringLiteral("startPage")), QStringLiteral("homeFolder"));
    EXPECT_FALSE(mine.contains(QStringLiteral("removedHere")));
    EXPECT_EQ(mine.integer(QStringLiteral("other2")), 2);

    // The write has to merge in the same way, or it would either drop the other process's keys or
    // bring back the removed one.
    mine.flush();
    UserDefaults after(file());
    EXPECT_EQ(after.string(QStringLiteral("startPage")), QStringLiteral("homeFolder"));
    EXPECT_FALSE(after.contains(QStringLiteral("removedHere")));
    EXPECT_EQ(after.integer(QStringLiteral("other2")), 2);
}

TEST_F(UserDefaultsTest, AQuittingProgramWritesWhatIsWaiting)
{
    // The process's own store is never destroyed; quitting writes it.
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Sends the child's own store to file() in this test's folder, away from the real settings of
    // whoever runs the tests.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path().toString());
    program.setProcessEnvironment(environment);
    program.start(
        QStringLiteral(QB_DEFAULTS_WRITER), {QStringLiteral("--shared"), QStringLiteral("k"), QStringLiteral("50")});
    ASSERT_TRUE(program.waitForFinished(30000));
    ASSERT_EQ(program.exitCode(), 0);
    UserDefaults written(file());
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(written.integer(QStringLiteral("k%1").arg(i)), i);
}

TEST_F(UserDefaultsTest, TheNoticeSpeaksTheLanguageChosenAfterTheStoreWasMade)
{
    // mkpath makes a folder at the file's own path, so the store has something to report as soon
    // as it is constructed.
    ASSERT_TRUE(QDir().mkpath(file()));
    UserDefaults defaults(file());
    ASSERT_TRUE(defaults.notice().startsWith(QStringLiteral("“"))) << qPrintable(defaults.notice());
    EXPECT_TRUE(defaults.notice().contains(QStringLiteral("não é um arquivo comum")));

    setLanguage(QStringLiteral("en"));
    installTranslations();
    // Asked of the same store, so the sentence must be put together when notice() is called, not
    // saved when the trouble was found.
    EXPECT_FALSE(defaults.notice().contains(QStringLiteral("não é um arquivo comum"))) << qPrintable(defaults.notice());
    EXPECT_TRUE(defaults.notice().contains(file()));
}

TEST_F(UserDefaultsTest, AFileThatCannotBeReadLosesNoKnownKey)
{
    UserDefaults mine(file());
    mine.setBool(QStringLiteral("kept"), true);
    mine.setString(QStringLiteral("startPage"), QStringLiteral("homeFolder"));
    QSignalSpy spy(&mine, &UserDefaults::changed);

    // Another program leaves the file damaged.
    QSaveFile damaged(file());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("{ \"kept\": tr");
    ASSERT_TRUE(damaged.commit());
    // Half a document gives no keys. Taking that as "everything was removed" would drop both
    // settings and signal each of them.
    mine.reload();
    EXPECT_EQ(mine.boolean(QStringLiteral("kept")), true);
    EXPECT_EQ(spy.count(), 0);

    mine.setBool(QStringLiteral("other"), true);
    // The file has no usable content to merge with, so the write must carry all keys known in
    // memory, not just the changed one.
    mine.flush();
    UserDefaults again(file());
    EXPECT_EQ(again.boolean(QStringLiteral("kept")), true);
    EXPECT_EQ(again.string(QStringLiteral("startPage")), QStringLiteral("homeFolder"));
    EXPECT_EQ(again.boolean(QStringLiteral("other")), true);
}

TEST_F(UserDefaultsTest, AFileThatCannotBeParsedIsKeptBesideBeforeTheNextWrite)
{
    // One Latin-1 byte in a string is enough to make the whole document unreadable.
    const QByteArray original = "{ \"startPage\": \"caf\xe9\", \"quickAccessPinned\": [\"/a\"] }";
    // No store has run in this test yet, so the folder is not there.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file()).absolutePath()));
    QFile damaged(file());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(original);
    damaged.close();

    UserDefaults defaults(file());
    EXPECT_FALSE(defaults.contains(QStringLiteral("startPage")));
    EXPECT_TRUE(defaults.notice().isEmpty()) << "nothing happened to the file yet";
    // Set up after loading and before the write, so it counts just the notice that setting the
    // file aside brings.
    QSignalSpy noticed(&defaults, &UserDefaults::noticeChanged);
    defaults.setBool(QStringLiteral("showHiddenByDefault"), true);
    defaults.flush();

    const QStringList kept = QDir(QFileInfo(file()).absolutePath())
                                 .entryList({QStringLiteral("defaults.json.unreadable-*")}, QDir::Files | QDir::System);
    ASSERT_EQ(kept.size(), 1);
    const QString keptPath = QFileInfo(file()).absolutePath() + u'/' + kept.first();
    // Compared byte for byte, the Latin-1 byte included: the copy is the user's only way back to
    // the old settings.
    EXPECT_EQ(TestDir::readFile(FilePath(QFile::encodeName(keptPath))), original);
    EXPECT_EQ(UserDefaults(file()).boolean(QStringLiteral("showHiddenByDefault")), true);
    EXPECT_EQ(noticed.count(), 1);
    EXPECT_TRUE(defaults.notice().contains(keptPath)) << qPrintable(defaults.notice());

    // Said once: the next write finds a readable file and has nothing to say.
    defaults.clearNotice();
    defaults.setBool(QStringLiteral("confirmTrash"), true);
    defaults.flush();
    EXPECT_TRUE(defaults.notice().isEmpty());
    // The second write must not set aside the good file that the first one left.
    EXPECT_EQ(QDir(QFileInfo(file()).absolutePath())
                  .entryList({QStringLiteral("defaults.json.unreadable-*")}, QDir::Files | QDir::System)
                  .size(),
        1);
}

TEST_F(UserDefaultsTest, SomethingOtherThanAFileIsNeverWaitedOn)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file()).absolutePath()));
    // Opening a FIFO for reading normally blocks until something opens it for writing, which would
    // stop a program at start-up.
    ASSERT_EQ(::mkfifo(QFile::encodeName(file()).constData(), 0600), 0);

    // A second process first, so that a start-up that blocks fails the test instead of
    // hanging it.
    QProcess other;
    other.start(QStringLiteral(QB_DEFAULTS_WRITER), {file(), QStringLiteral("written"), QStringLiteral("1")});
    const bool finished = other.waitForFinished(10000);
    if (!finished) {
        other.kill();
        other.waitForFinished();
    }
    ASSERT_TRUE(finished) << "start-up waited on a FIFO";
    EXPECT_EQ(other.exitCode(), 0);
    // Its write kept the FIFO aside, as any unreadable file.
    const QStringList kept =
        QDir(QFileInfo(file()).absolutePath()).entryList({QStringLiteral("defaults.json.unreadable-*")}, QDir::System);
    // QDir::System is needed to list a FIFO, which is not a regular file.
    EXPECT_EQ(kept.size(), 1);
    EXPECT_EQ(UserDefaults(file()).integer(QStringLiteral("written0")), 0);

    // Here, with a folder in its place: the defaults and a warning.
    ASSERT_TRUE(QDir().remove(file()));
    // Unlike the FIFO, the folder is reported on loading, before any write is tried.
    ASSERT_TRUE(QDir().mkdir(file()));
    UserDefaults defaults(file());
    EXPECT_FALSE(defaults.contains(QStringLiteral("written0")));
    EXPECT_TRUE(defaults.notice().contains(file())) << qPrintable(defaults.notice());
}
