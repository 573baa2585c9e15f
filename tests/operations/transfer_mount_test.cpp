#include "operations/file_operations.h"
#include "operations_helpers.h"
#include "platform/fs/file_status.h"
#include "support/mount_namespace.h"
#include "support/test_dir.h"

#include <sys/mount.h>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;

TEST(TransferAcrossMounts, ARenameRefusedWithExdevIsCopiedInstead)
{
    // Inside a namespace of its own, where it may make a bind mount: two mounts of one
    // file system, the real source of EXDEV from a rename between addresses with the
    // same device number.
    if (qb::test::rerunInsideMountNamespace())
        return;
    TestDir dir;
    dir.createDir("real");
    const FilePath mounted = dir.createDir("mounted");
    ASSERT_EQ(::mount((dir / "real").c_str(), mounted.c_str(), nullptr, MS_BIND, nullptr), 0);
    const FilePath source = dir.createFile("item", "data");
    ASSERT_TRUE(FileOperations::isSameVolume(source, mounted)) << "one file system, so a rename is tried first";

    const TransferResult result = qb::test::runTransfer({source}, mounted, true);
    EXPECT_EQ(result.destinations, QList<FilePath>{mounted.child(QByteArray("item"))});
    EXPECT_TRUE(result.errors.isEmpty()) << qPrintable(result.errors.join('\n'));
    EXPECT_FALSE(pathExists(source));
    EXPECT_EQ(TestDir::readFile(dir / "real/item"), "data");
    ::umount(mounted.c_str());
}
