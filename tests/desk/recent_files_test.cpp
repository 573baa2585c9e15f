#include "desk/recent_files.h"

#include "platform/settings/user_defaults.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qb;

namespace {

const QString historyKey = QStringLiteral("recentOpened");

QJsonObject storedHistory()
{
    return UserDefaults::shared().object(historyKey).value_or(QJsonObject());
}

} // namespace

TEST(RecentFiles, RecordingStoresThePathWithTheMomentItWasOpened)
{
    RecentFiles recents;
    QSignalSpy changed(&recents, &RecentFiles::historyChanged);
    const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-1);
    recents.record(FilePath("/tmp/../tmp/notes.txt"));

    EXPECT_EQ(changed.count(), 1);
    ASSERT_TRUE(recents.history().contains(QStringLiteral("/tmp/notes.txt")));
    EXPECT_GE(recents.history().value(QStringLiteral("/tmp/notes.txt")), before);
    const QJsonObject stored = storedHistory();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(QDateTime::fromString(stored.value(QStringLiteral("/tmp/notes.txt")).toString(), Qt::ISODateWithMs),
        recents.history().value(QStringLiteral("/tmp/notes.txt")));
    // A new store reads the history back.
    EXPECT_EQ(RecentFiles().history(), recents.history());
}

TEST(RecentFiles, NothingIsRecordedWhileRecentsAreOff)
{
    UserDefaults::shared().setBool(QStringLiteral("showRecents"), false);
    EXPECT_FALSE(RecentFiles::isEnabled());
    RecentFiles recents;
    recents.record(FilePath("/tmp/a.txt"));
    EXPECT_TRUE(recents.history().isEmpty());
    EXPECT_FALSE(UserDefaults::shared().contains(historyKey));

    // Anything but a Boolean means on.
    UserDefaults::shared().setString(QStringLiteral("showRecents"), QStringLiteral("no"));
    EXPECT_TRUE(RecentFiles::isEnabled());
}

TEST(RecentFiles, OnlyThe150NewestAreKept)
{
    QJsonObject seeded;
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-1);
    for (int i = 0; i < RecentFiles::historyLimit; ++i)
        seeded.insert(QStringLiteral("/f/%1").arg(i), UserDefaults::dateText(start.addSecs(i)));
    UserDefaults::shared().setValue(historyKey, seeded);

    RecentFiles recents;
    ASSERT_EQ(recents.history().size(), RecentFiles::historyLimit);
    recents.record(FilePath("/f/new"));
    EXPECT_EQ(recents.history().size(), RecentFiles::historyLimit);
    EXPECT_FALSE(recents.history().contains(QStringLiteral("/f/0")));
    EXPECT_TRUE(recents.history().contains(QStringLiteral("/f/1")));
    EXPECT_TRUE(recents.history().contains(QStringLiteral("/f/new")));
    EXPECT_EQ(storedHistory().size(), RecentFiles::historyLimit);

    // Opening a listed file again only moves its date.
    recents.record(FilePath("/f/1"));
    EXPECT_EQ(recents.history().size(), RecentFiles::historyLimit);
    EXPECT_TRUE(recents.history().contains(QStringLiteral("/f/2")));
}

TEST(RecentFiles, AMalformedHistoryStartsEmpty)
{
    QJsonObject malformed;
    malformed.insert(QStringLiteral("/a"), UserDefaults::dateText(QDateTime::currentDateTimeUtc()));
    malformed.insert(QStringLiteral("/b"), 12);
    UserDefaults::shared().setValue(historyKey, malformed);
    EXPECT_TRUE(RecentFiles().history().isEmpty());
    UserDefaults::shared().setString(historyKey, QStringLiteral("garbage"));
    EXPECT_TRUE(RecentFiles().history().isEmpty());
}

TEST(RecentFiles, APathThatIsNotTextIsNotRecorded)
{
    RecentFiles recents;
    recents.record(FilePath("/tmp/caf\xe9.txt"));
    EXPECT_TRUE(recents.history().isEmpty());
}
