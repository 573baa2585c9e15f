#include "operations/file_operations.h"
#include "operations_helpers.h"
#include "platform/fs/file_status.h"
#include "support/test_dir.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <sys/mount.h>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;

namespace {

constexpr const char *insideVariable = "QB_TEST_INSIDE_MOUNT_NAMESPACE";

// Runs this very test again in a new user and mount namespace, where it may make a
// bind mount: two mounts of one file system, the real source of EXDEV from a rename
// between addresses with the same device number.
void runInsideMountNamespace(const char *testName)
{
    if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
        GTEST_SKIP() << "unshare is not installed";
    if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-Urm"), QStringLiteral("true")}) != 0)
        GTEST_SKIP() << "user namespaces are not available to this user here";
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(insideVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("unshare"),
        {QStringLiteral("-Urm"), QStringLiteral("--"), QCoreApplication::applicationFilePath(),
            QStringLiteral("--gtest_filter=") + QString::fromLatin1(testName)});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
}

} // namespace

TEST(TransferAcrossMounts, ARenameRefusedWithExdevIsCopiedInstead)
{
    if (qgetenv(insideVariable) != "1") {
        runInsideMountNamespace("TransferAcrossMounts.ARenameRefusedWithExdevIsCopiedInstead");
        return;
    }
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
