// The hanging FUSE folder that the tests of hung mounts stand on: a hung call really
// waits in the kernel until the test lets it go, and the tree it was made with is there.
#include "support/hanging_mount.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace qb;

TEST(HangingMount, HoldsEveryCallUntilReleasedAndServesItsTree)
{
    qb::test::TestDir dir;
    qb::test::HangingMount mount(dir.createDir("mount"), {"a/b"}, {"a/file"});
    if (!mount.isMounted())
        GTEST_SKIP() << mount.reason().toStdString();
    EXPECT_EQ(qb::test::TestDir::namesIn(mount.path()), QStringList{QStringLiteral("a")});
    EXPECT_EQ(qb::test::TestDir::namesIn(mount.path().child(QByteArrayLiteral("a"))),
        (QStringList{QStringLiteral("b"), QStringLiteral("file")}));

    mount.hang();
    std::atomic<int> result = -1;
    struct stat st { };
    std::thread caller([&] { result = ::lstat(mount.path().child(QByteArrayLiteral("a/file")).c_str(), &st); });
    ASSERT_TRUE(qb::test::waitUntil([&] { return mount.blockedCalls() == 1; }));
    EXPECT_EQ(result, -1);
    mount.release();
    caller.join();
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(mount.blockedCalls(), 0);
}
