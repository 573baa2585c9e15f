/*
 * Builds the files, folders, links and FIFOs of a test inside a folder made by mkdtemp, and reads
 * results back for comparison. The create helpers resolve names against that folder, report errors
 * as test failures and return the path either way, so a test goes on after a failed step. The
 * destructor removes the whole tree.
 */
#include "support/test_dir.h"

#include "platform/fs/directory_listing.h"
#include "support/test_environment.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

namespace qb {
// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// FilePath.
void PrintTo(const FilePath &path, std::ostream *out)
{
    *out << '"' << path.bytes().constData() << '"';
}
} // namespace qb

namespace qb::test {

static QByteArray temporaryBase()
{
    const char *base = std::getenv("TMPDIR");
    return base && *base ? base : "/tmp";
}

TestDir::TestDir() : TestDir(temporaryBase())
{
}

TestDir::TestDir(const QByteArray &base)
{
    // mkdtemp replaces the six X characters in place, so the array holds the folder's real name
    // afterwards.
    QByteArray pattern = base + "/dir-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        ADD_FAILURE() << "mkdtemp failed in " << base.constData();
    m_path = FilePath(pattern);
}

TestDir::~TestDir()
{
    // A fixture the test left unremovable stays in the temporary folder: the test's
    // own checks say what went wrong.
    static_cast<void>(removeTree(m_path.bytes()));
}

FilePath TestDir::createFile(const QByteArray &relative, const QByteArray &content, mode_t mode) const
{
    const FilePath file = m_path.child(relative);
    // The umask can take bits away from the mode given here; the chmod after the write sets it
    // exactly.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    EXPECT_GE(fd, 0) << "cannot create " << file.c_str();
    if (fd >= 0) {
        EXPECT_EQ(::write(fd, content.constData(), size_t(content.size())), content.size());
        ::close(fd);
        ::chmod(file.c_str(), mode);
    }
    return file;
}

FilePath TestDir::createDir(const QByteArray &relative, mode_t mode) const
{
    const FilePath folder = m_path.child(relative);
    // As with files, the umask applies to mkdir, so chmod sets the wanted mode afterwards.
    EXPECT_EQ(::mkdir(folder.c_str(), 0755), 0) << "cannot create " << folder.c_str();
    ::chmod(folder.c_str(), mode);
    return folder;
}

FilePath TestDir::createSymlink(const QByteArray &target, const QByteArray &relative) const
{
    const FilePath link = m_path.child(relative);
    // The target is stored as given, not resolved against the test folder, so links can be
    // relative or dangling.
    EXPECT_EQ(::symlink(target.constData(), link.c_str()), 0) << "cannot create " << link.c_str();
    return link;
}

FilePath TestDir::createFifo(const QByteArray &relative) const
{
    const FilePath fifo = m_path.child(relative);
    EXPECT_EQ(::mkfifo(fifo.c_str(), 0644), 0) << "cannot create " << fifo.c_str();
    return fifo;
}

QByteArray TestDir::readFile(const FilePath &path)
{
    QByteArray out;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // A file that cannot be opened reads as empty; a test that must tell the two apart has to
    // check existence too.
    if (fd < 0)
        return out;
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        out.append(buffer, n);
    ::close(fd);
    return out;
}

QStringList TestDir::namesIn(const FilePath &folder)
{
    QStringList names;
    for (const DirectoryEntry &entry : listDirectory(folder, {.includeHidden = true}).entries)
        names.append(FilePath::displayText(entry.name));
    // Sorted so that expectations do not depend on the order of the listing.
    names.sort();
    return names;
}

QByteArray patternData(qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    // Keeps bits 3 to 10 of the product: indexes 0, 1 and 2 give the byte values 0, 221 (989
    // modulo 256) and 187 (1979 modulo 256). As 7919 is odd, the sequence repeats after 2048
    // bytes.
    for (qsizetype i = 0; i < size; ++i)
        data[i] = char((i * 7919) >> 3);
    return data;
}

} // namespace qb::test
