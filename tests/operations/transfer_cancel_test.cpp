#include "operations/file_job.h"
#include "operations/file_operations.h"
#include "platform/fs/directory_listing.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;

TEST(TransferCancel, TenItemsWithTheFourthCancelled)
{
    TestDir dir;
    dir.createDir("from");
    dir.createDir("to");
    // The fourth item is large enough that the copy is still in it when the cancel
    // lands; allocated without being written, so that making it costs nothing (a file
    // with holes would be copied as holes, at once).
    constexpr qint64 large = qint64(4) << 30;
    struct statvfs space { };
    if (::statvfs(dir.path().c_str(), &space) != 0 || qint64(space.f_bavail) * qint64(space.f_frsize) < 3 * large)
        GTEST_SKIP() << "not enough free space for the partial copy of a 4 GiB item";
    QList<FilePath> sources;
    for (int i = 1; i <= 10; ++i) {
        const QByteArray name = "item-" + QByteArray::number(i).rightJustified(2, '0');
        const FilePath path = dir.createFile("from/" + name, "small " + name);
        if (i == 4) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            const bool allocated = ::fallocate(fd, 0, 0, large) == 0;
            ::close(fd);
            if (!allocated)
                GTEST_SKIP() << "this file system cannot allocate a file without writing it";
        }
        sources << path;
    }

    FileOperations &operations = FileOperations::shared();
    QPointer<FileJob> job;
    // Connected for this test only: the service outlives it.
    const QObject connection;
    QObject::connect(&operations, &FileOperations::jobsChanged, &connection, [&] {
        if (!job && !operations.jobs().isEmpty())
            job = operations.jobs().first();
    });
    std::optional<TransferResult> result;
    operations.transfer(
        sources, dir / "to", false, QUuid::createUuid(), nullptr, [&](const TransferResult &done) { result = done; });

    // Cancel once the job reports progress inside the fourth item.
    ASSERT_TRUE(qb::test::waitUntil(
        [&] { return job && job->currentName() == QStringLiteral("item-04") && job->completedBytes() > 3 * 13; },
        30000));
    EXPECT_EQ(job->totalBytes(), large + 9 * 13);
    job->cancel();
    ASSERT_TRUE(qb::test::waitUntil([&] { return result.has_value(); }, 30000));

    EXPECT_EQ(result->destinations, QList<FilePath>({dir / "to/item-01", dir / "to/item-02", dir / "to/item-03"}));
    EXPECT_EQ(result->errors, QStringList(7, QStringLiteral("Operação cancelada.")));
    const DirectoryListing arrived = listDirectory(dir / "to");
    EXPECT_EQ(arrived.entries.size(), 3u) << "a partial fourth item or a later item arrived";
    EXPECT_FALSE(pathExists(dir / "to/item-04"));
    EXPECT_TRUE(operations.jobs().isEmpty());
    // The three copies that arrived are undoable.
    ASSERT_FALSE(operations.undoStack().isEmpty());
    EXPECT_EQ(operations.undoStack().last().steps.size(), 3);
}
