#pragma once

#include "platform/fs/file_path.h"

#include <QByteArray>
#include <QStringList>

#include <sys/types.h>

#include <iosfwd>

namespace qb {
// Shows a path's bytes in test failures.
void PrintTo(const FilePath &path, std::ostream *out);
} // namespace qb

namespace qb::test {

// A fresh temporary folder for one test, removed with everything in it (whatever its
// permissions and names) when the object goes. Names are raw bytes, so fixtures can
// hold names that are not valid UTF-8. Every helper fails the test on error.
class TestDir final {
public:
    TestDir();
    // A folder made below `base` instead of TMPDIR (another file system, for instance).
    explicit TestDir(const QByteArray &base);
    ~TestDir();
    TestDir(const TestDir &) = delete;
    TestDir &operator=(const TestDir &) = delete;

    const FilePath &path() const { return m_path; }
    FilePath operator/(const QByteArray &relative) const { return m_path.child(relative); }

    FilePath createFile(const QByteArray &relative, const QByteArray &content = {}, mode_t mode = 0644) const;
    FilePath createDir(const QByteArray &relative, mode_t mode = 0755) const;
    FilePath createSymlink(const QByteArray &target, const QByteArray &relative) const;
    FilePath createFifo(const QByteArray &relative) const;

    static QByteArray readFile(const FilePath &path);
    // The names in `folder`, hidden ones included, sorted, as text.
    static QStringList namesIn(const FilePath &folder);

private:
    FilePath m_path;
};

// `size` bytes of a pattern that repeats only after a long run, so that a copy cut,
// shifted or doubled anywhere differs from it.
QByteArray patternData(qsizetype size);

} // namespace qb::test
