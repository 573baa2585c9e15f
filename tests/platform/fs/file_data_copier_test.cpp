// The data of one file copied into a new one: byte for byte, with no more blocks than
// the data needs, also when the source is shorter than the status the copy was given.
#include "platform/fs/file_data_copier.h"
#include "platform/fs/unique_fd.h"
#include "support/test_dir.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::patternData;
using qb::test::TestDir;

namespace {

constexpr qint64 mebibyte = 1024 * 1024;

struct stat statusOf(const FilePath &path)
{
    struct stat st { };
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path.c_str();
    return st;
}

// Copies as the tree copier does: the source open for reading, the target new.
int copyData(const FilePath &source, const FilePath &target, const struct stat &status)
{
    const UniqueFd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    const UniqueFd out(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    EXPECT_TRUE(in && out);
    FileDataCopier copier;
    return copier.copy(in.get(), out.get(), status, nullptr, nullptr);
}

// What a file of `size` bytes takes on disk when written in one go, with room for the
// file system's own bookkeeping.
qint64 blocksFor(qint64 size)
{
    return (size + 4095) / 4096 * 4096 + 64 * 1024;
}

} // namespace

TEST(FileDataCopier, LargeFilesAreCopiedWholeWithNoSpareBlocks)
{
    TestDir dir;
    for (const qint64 size : {4 * mebibyte - 1, 4 * mebibyte, 4 * mebibyte + 1, 9 * mebibyte + 17}) {
        const QByteArray data = patternData(size);
        const FilePath source = dir.createFile("source " + QByteArray::number(size), data);
        const FilePath copy = dir / ("copy " + QByteArray::number(size));
        ASSERT_EQ(copyData(source, copy, statusOf(source)), 0) << size;
        EXPECT_EQ(TestDir::readFile(copy), data) << size;
        EXPECT_LE(qint64(statusOf(copy).st_blocks) * 512, blocksFor(size)) << size;
    }
}

TEST(FileDataCopier, ASourceShorterThanItsStatusLeavesNoBlocksPastTheCopy)
{
    // The file shrank after its status was read: the copy ends where the data does, and
    // what was set aside for the rest is given back.
    TestDir dir;
    const QByteArray data = patternData(6 * mebibyte);
    const FilePath source = dir.createFile("source", data);
    struct stat status = statusOf(source);
    status.st_size = 32 * mebibyte;
    status.st_blocks = 32 * mebibyte / 512;
    const FilePath copy = dir / "copy";
    ASSERT_EQ(copyData(source, copy, status), 0);
    EXPECT_EQ(TestDir::readFile(copy), data);
    EXPECT_LE(qint64(statusOf(copy).st_blocks) * 512, blocksFor(data.size()));
}
