#include "platform/settings/user_defaults.h"

#include "support/test_dir.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QSignalSpy>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;

class UserDefaultsTest : public ::testing::Test {
protected:
    QString file() const { return m_dir.path().toString() + QStringLiteral("/Quillbrook/defaults.json"); }
    TestDir m_dir;
};

TEST_F(UserDefaultsTest, ValuesSurviveANewInstance)
{
    {
        UserDefaults defaults(file());
        defaults.setString(QStringLiteral("startPage"), QStringLiteral("homeFolder"));
        defaults.setBool(QStringLiteral("showHiddenByDefault"), true);
        defaults.setStringList(QStringLiteral("quickAccessPinned"), {QStringLiteral("/a"), QStringLiteral("/b")});
        defaults.setDate(QStringLiteral("recentsClearedAt"), QDateTime(QDate(2026, 3, 1), QTime(12, 0, 0, 5), Qt::UTC));
    }
    UserDefaults again(file());
    EXPECT_EQ(again.string(QStringLiteral("startPage")), QStringLiteral("homeFolder"));
    EXPECT_EQ(again.boolean(QStringLiteral("showHiddenByDefault")), true);
    EXPECT_EQ(again.stringList(QStringLiteral("quickAccessPinned")),
        QStringList({QStringLiteral("/a"), QStringLiteral("/b")}));
    EXPECT_EQ(again.date(QStringLiteral("recentsClearedAt"))->toMSecsSinceEpoch(),
        QDateTime(QDate(2026, 3, 1), QTime(12, 0, 0, 5), Qt::UTC).toMSecsSinceEpoch());
    EXPECT_EQ(again.value(QStringLiteral("recentsClearedAt")).toString(), QStringLiteral("2026-03-01T12:00:00.005Z"));
}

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
    EXPECT_FALSE(defaults.integer(QStringLiteral("fraction")));
    EXPECT_EQ(defaults.number(QStringLiteral("fraction")), 1.5);
    EXPECT_FALSE(defaults.stringList(QStringLiteral("mixed")));
    EXPECT_TRUE(defaults.array(QStringLiteral("mixed")));
    EXPECT_FALSE(defaults.date(QStringLiteral("text")));
    EXPECT_FALSE(defaults.string(QStringLiteral("missing")));
}

TEST_F(UserDefaultsTest, ACorruptFileReadsAsEmpty)
{
    UserDefaults(file()).setBool(QStringLiteral("x"), true);
    QFile corrupt(file());
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly | QIODevice::Truncate));
    corrupt.write("{ not json");
    corrupt.close();
    UserDefaults defaults(file());
    EXPECT_FALSE(defaults.contains(QStringLiteral("x")));
    defaults.setBool(QStringLiteral("y"), true);
    EXPECT_EQ(UserDefaults(file()).boolean(QStringLiteral("y")), true);
}

TEST_F(UserDefaultsTest, EachChangeIsSignalledWithItsKey)
{
    UserDefaults defaults(file());
    QSignalSpy spy(&defaults, &UserDefaults::changed);
    defaults.setBool(QStringLiteral("confirmTrash"), true);
    defaults.setBool(QStringLiteral("confirmTrash"), true); // unchanged: no signal
    defaults.remove(QStringLiteral("confirmTrash"));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("confirmTrash"));
    EXPECT_EQ(spy.at(1).at(0).toString(), QStringLiteral("confirmTrash"));
    EXPECT_FALSE(defaults.contains(QStringLiteral("confirmTrash")));
}

TEST_F(UserDefaultsTest, ChangesByAnotherInstanceArriveWithTheirKeys)
{
    UserDefaults mine(file());
    mine.setBool(QStringLiteral("kept"), true);
    QSignalSpy spy(&mine, &UserDefaults::changed);

    UserDefaults(file()).setString(QStringLiteral("startPage"), QStringLiteral("lastFolder"));

    ASSERT_TRUE(qb::test::waitUntil([&] { return mine.string(QStringLiteral("startPage")).has_value(); }));
    EXPECT_EQ(mine.string(QStringLiteral("startPage")), QStringLiteral("lastFolder"));
    EXPECT_EQ(mine.boolean(QStringLiteral("kept")), true);
    EXPECT_EQ(spy.count(), 1);
}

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
    ASSERT_EQ(first.exitCode(), 0);
    ASSERT_EQ(second.exitCode(), 0);

    UserDefaults result(file());
    for (int i = 0; i < perProcess; ++i) {
        EXPECT_EQ(result.integer(QStringLiteral("first") + QString::number(i)), i);
        EXPECT_EQ(result.integer(QStringLiteral("second") + QString::number(i)), i);
    }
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
    mine.reload();
    EXPECT_EQ(mine.boolean(QStringLiteral("kept")), true);
    EXPECT_EQ(spy.count(), 0);

    mine.setBool(QStringLiteral("other"), true);
    UserDefaults again(file());
    EXPECT_EQ(again.boolean(QStringLiteral("kept")), true);
    EXPECT_EQ(again.string(QStringLiteral("startPage")), QStringLiteral("homeFolder"));
    EXPECT_EQ(again.boolean(QStringLiteral("other")), true);
}

TEST_F(UserDefaultsTest, AFileThatCannotBeParsedIsKeptBesideBeforeTheNextWrite)
{
    // One Latin-1 byte in a string is enough to make the whole document unreadable.
    const QByteArray original = "{ \"startPage\": \"caf\xe9\", \"quickAccessPinned\": [\"/a\"] }";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file()).absolutePath()));
    QFile damaged(file());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(original);
    damaged.close();

    UserDefaults defaults(file());
    EXPECT_FALSE(defaults.contains(QStringLiteral("startPage")));
    EXPECT_TRUE(defaults.notice().isEmpty()) << "nothing happened to the file yet";
    QSignalSpy noticed(&defaults, &UserDefaults::noticeChanged);
    defaults.setBool(QStringLiteral("showHiddenByDefault"), true);

    const QStringList kept = QDir(QFileInfo(file()).absolutePath())
                                 .entryList({QStringLiteral("defaults.json.unreadable-*")}, QDir::Files | QDir::System);
    ASSERT_EQ(kept.size(), 1);
    const QString keptPath = QFileInfo(file()).absolutePath() + u'/' + kept.first();
    EXPECT_EQ(TestDir::readFile(FilePath(QFile::encodeName(keptPath))), original);
    EXPECT_EQ(UserDefaults(file()).boolean(QStringLiteral("showHiddenByDefault")), true);
    EXPECT_EQ(noticed.count(), 1);
    EXPECT_TRUE(defaults.notice().contains(keptPath)) << qPrintable(defaults.notice());

    // Said once: the next write finds a readable file and has nothing to say.
    defaults.clearNotice();
    defaults.setBool(QStringLiteral("confirmTrash"), true);
    EXPECT_TRUE(defaults.notice().isEmpty());
    EXPECT_EQ(QDir(QFileInfo(file()).absolutePath())
                  .entryList({QStringLiteral("defaults.json.unreadable-*")}, QDir::Files | QDir::System)
                  .size(),
        1);
}

TEST_F(UserDefaultsTest, SomethingOtherThanAFileIsNeverWaitedOn)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file()).absolutePath()));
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
    EXPECT_EQ(kept.size(), 1);
    EXPECT_EQ(UserDefaults(file()).integer(QStringLiteral("written0")), 0);

    // Here, with a folder in its place: the defaults and a warning.
    ASSERT_TRUE(QDir().remove(file()));
    ASSERT_TRUE(QDir().mkdir(file()));
    UserDefaults defaults(file());
    EXPECT_FALSE(defaults.contains(QStringLiteral("written0")));
    EXPECT_TRUE(defaults.notice().contains(file())) << qPrintable(defaults.notice());
}
