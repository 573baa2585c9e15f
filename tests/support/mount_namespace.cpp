/*
 * Lets a test mount file systems without root rights: the test program is started again through
 * unshare, filtered to the running test, and the child's exit code and printed summary become the
 * outer test's result. In the child the test body goes on and mounts what it needs through objects
 * that note whether their mount succeeded, fail the test if not, and detach it when destroyed.
 */
#include "support/mount_namespace.h"

#include "platform/fs/file_status.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

namespace qb::test {

namespace {

constexpr const char *insideVariable = "QB_TEST_INSIDE_MOUNT_NAMESPACE";

// GTEST_SKIP returns from the function it stands in, which must return void. It leaves only this
// helper, so each caller still has to return true itself.
void skip(const QByteArray &reason)
{
    GTEST_SKIP() << reason.constData();
}

} // namespace

bool rerunInsideMountNamespace()
{
    // Set only in the child's environment below, this ends the recursion: without it the inner run
    // would start yet another one.
    if (qgetenv(insideVariable) == "1")
        return false;
    if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty()) {
        skip("unshare is not installed");
        return true;
    }
    // A trial with a command that does nothing, so that a refused namespace becomes a skip and not
    // a failure of the test.
    if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-Urm"), QStringLiteral("true")}) != 0) {
        skip("user namespaces are not available to this user here");
        return true;
    }
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString::fromLatin1(test->test_suite_name()) + u'.' + QString::fromLatin1(test->name());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(insideVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("unshare"),
        {QStringLiteral("-Urm"), QStringLiteral("--"), QCoreApplication::applicationFilePath(),
            QStringLiteral("--gtest_filter=") + name});
    EXPECT_TRUE(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    // A skipped run also exits with 0 but counts no passed test, so it must be recognised before
    // the checks below, which would fail it.
    if (output.contains("[  SKIPPED ] 1 test")) {
        skip("inside the mount namespace: " + output);
        return true;
    }
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    // The exit code alone is not enough: a filter that matches no test exits with 0 too, after "0
    // tests" passed.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
    return true;
}

SmallFileSystem::SmallFileSystem(const FilePath &folder, qint64 bytes) : m_folder(folder)
{
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    m_mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
    EXPECT_TRUE(m_mounted) << "tmpfs at " << folder.c_str() << ": " << std::strerror(errno);
}

SmallFileSystem::~SmallFileSystem()
{
    // Detached at once even while something in it is still open.
    if (m_mounted)
        ::umount2(m_folder.c_str(), MNT_DETACH);
}

BindMount::BindMount(const FilePath &source, const FilePath &target) : m_target(target)
{
    m_mounted = ::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) == 0;
    EXPECT_TRUE(m_mounted) << source.c_str() << " at " << target.c_str() << ": " << std::strerror(errno);
}

BindMount::~BindMount()
{
    if (m_mounted)
        ::umount2(m_target.c_str(), MNT_DETACH);
}

MountSource::MountSource(const TestDir &dir) : m_path(dir.createDir("mount source"))
{
    dir.createFile("mount source/precious", "keep");
}

bool MountSource::isWhole() const
{
    const FilePath file = m_path.child(QByteArrayLiteral("precious"));
    return pathExists(file) && TestDir::readFile(file) == "keep";
}

std::unique_ptr<BindMount> MountSource::mountAt(const FilePath &target) const
{
    // A folder made here outlives the mount, as BindMount only unmounts.
    if (!pathExists(target)) {
        EXPECT_EQ(::mkdir(target.c_str(), 0755), 0) << target.c_str();
    }
    return std::make_unique<BindMount>(m_path, target);
}

} // namespace qb::test
