#include "platform/fs/directory_events.h"

#include "support/test_dir.h"
#include "support/wait.h"

#include <QLoggingCategory>
#include <QSignalSpy>

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;

static int openDescriptorCount()
{
    int count = 0;
    if (DIR *dir = ::opendir("/proc/self/fd")) {
        while (::readdir(dir))
            ++count;
        ::closedir(dir);
    }
    return count;
}

TEST(DirectoryEvents, ReportsEntriesOfTheFolderOnly)
{
    TestDir dir;
    const FilePath sub = dir.createDir("sub");
    DirectoryEvents events;
    ASSERT_TRUE(events.watch(dir.path()));
    QSignalSpy spy(&events, &DirectoryEvents::changed);

    dir.createFile("sub/inner");
    // The kernel queued any event of the change before createFile returned.
    qb::test::processReadyEvents();
    EXPECT_EQ(spy.count(), 0);

    dir.createFile("new");
    EXPECT_TRUE(spy.wait(2000));
}

TEST(DirectoryEvents, EachWatchReleasesTheDescriptorOfTheOneBefore)
{
    TestDir dir;
    const FilePath a = dir.createDir("a");
    const FilePath b = dir.createDir("b");
    DirectoryEvents events;
    const int before = openDescriptorCount();
    ASSERT_TRUE(events.watch(a));
    const int watchingOne = openDescriptorCount();
    ASSERT_TRUE(events.watch(b));
    EXPECT_EQ(openDescriptorCount(), watchingOne);
    EXPECT_FALSE(events.watch(dir / "missing"));
    EXPECT_FALSE(events.isWatching());
    EXPECT_EQ(openDescriptorCount(), before);
}

// A folder that leaves its path, deleted or moved away, ends the watch: a watch that
// followed the moved node would stay blind to whatever takes the path next.
TEST(DirectoryEvents, AFolderThatLeavesItsPathEndsTheWatchAfterOneLastSignal)
{
    const struct {
        const char *how;
        std::function<void(const TestDir &, const FilePath &)> leave;
    } cases[] = {
        {"deleted", [](const TestDir &, const FilePath &folder) { ASSERT_EQ(::rmdir(folder.c_str()), 0); }},
        {"moved away",
            [](const TestDir &dir, const FilePath &folder) {
                ASSERT_EQ(::rename(folder.c_str(), (dir / "moved").c_str()), 0);
            }},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.how);
        TestDir dir;
        const FilePath folder = dir.createDir("doomed");
        DirectoryEvents events;
        ASSERT_TRUE(events.watch(folder));
        QSignalSpy spy(&events, &DirectoryEvents::changed);
        row.leave(dir, folder);
        ASSERT_TRUE(qb::test::waitUntil([&] { return !events.isWatching(); }));
        EXPECT_GE(spy.count(), 1);

        // The same path, made again, can be watched again.
        dir.createDir("doomed");
        ASSERT_TRUE(events.watch(folder));
        spy.clear();
        dir.createFile("doomed/x");
        EXPECT_TRUE(spy.wait(2000));
    }
}

namespace {

QStringList recorded; // "category: message" of every message while the recorder is on

void record(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    recorded.append(QString::fromLatin1(context.category) + QStringLiteral(": ") + message);
}

} // namespace

// A watch that fails is not the user's business, but must be findable: recorded in the
// platform's category, which stays silent unless turned on.
TEST(DirectoryEvents, AWatchThatFailsIsRecordedOnlyWhenAskedFor)
{
    TestDir dir;
    const FilePath missing = dir / "missing";
    const FilePath file = dir.createFile("file");
    const struct {
        const char *rules;
        bool heard;
    } cases[] = {
        {"", false},
        {"quillbrook.platform.warning=true", true},
        {"quillbrook.*.warning=true", true},
        {"quillbrook.thumbnails.warning=true", false},
    };
    const QtMessageHandler previous = qInstallMessageHandler(record);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rules);
        QLoggingCategory::setFilterRules(QString::fromLatin1(c.rules));
        recorded.clear();
        for (const FilePath &folder : {missing, file}) {
            DirectoryEvents events;
            EXPECT_FALSE(events.watch(folder));
        }
        if (c.heard) {
            const auto line = [](const FilePath &path, int error) {
                return QStringLiteral("quillbrook.platform: cannot watch %1: %2")
                    .arg(path.toString(), QString::fromLocal8Bit(std::strerror(error)));
            };
            EXPECT_EQ(recorded, QStringList({line(missing, ENOENT), line(file, ENOTDIR)}));
        } else {
            EXPECT_TRUE(recorded.isEmpty()) << recorded.join(u'\n').toStdString();
        }
    }
    QLoggingCategory::setFilterRules({});
    qInstallMessageHandler(previous);
}
