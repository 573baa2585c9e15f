// What every test relies on: its own process with private home and XDG folders, the
// offscreen platform, the Brazilian locale and a user without root's powers.
#include "platform/fs/file_path.h"
#include "platform/fs/file_status.h"
#include "platform/settings/user_defaults.h"
#include "platform/trash/trash_location.h"
#include "support/test_dir.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;

namespace {

// Set by the test below when it runs this test in a second process: the child writes
// its home folder there.
constexpr char reportHomeVariable[] = "QB_TEST_REPORT_HOME";

const char *const privateVariables[] = {
    "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"};

FilePath privateRoot()
{
    return FilePath(qgetenv("HOME")).parent();
}

} // namespace

TEST(TestHarness, EveryFolderAUserOwnsIsPrivateToTheTest)
{
    const FilePath root = privateRoot();
    ASSERT_TRUE(root.lastComponentBytes().startsWith("quillbrook-test-")) << root.c_str();
    struct stat st { };
    ASSERT_EQ(::stat(root.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "other users cannot look in";

    QSet<FilePath> seen;
    for (const char *variable : privateVariables) {
        SCOPED_TRACE(variable);
        const FilePath folder(qgetenv(variable));
        EXPECT_TRUE(folder.isSameOrInside(root)) << folder.c_str();
        const auto status = statPath(folder, FollowLinks::no);
        ASSERT_TRUE(status);
        EXPECT_TRUE(status->isDirectory());
        EXPECT_FALSE(seen.contains(folder)) << "two variables share a folder";
        seen.insert(folder);
    }

    // What the program itself computes from them stays inside too.
    const QStandardPaths::StandardLocation locations[] = {QStandardPaths::HomeLocation,
        QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation,
        QStandardPaths::GenericCacheLocation, QStandardPaths::RuntimeLocation, QStandardPaths::TempLocation};
    for (const QStandardPaths::StandardLocation location : locations) {
        const QString path = QStandardPaths::writableLocation(location);
        EXPECT_TRUE(FilePath(QFile::encodeName(path)).isSameOrInside(root)) << path.toStdString();
    }
    EXPECT_TRUE(FilePath(QFile::encodeName(UserDefaults::shared().filePath())).isSameOrInside(root));
    EXPECT_TRUE(homeTrashFilesFolder().isSameOrInside(root));
    EXPECT_TRUE(TestDir().path().isSameOrInside(root));
    // No session bus: neither the user's indexer nor file services are reachable.
    EXPECT_TRUE(qgetenv("DBUS_SESSION_BUS_ADDRESS").contains("/nonexistent/"));

    if (const QByteArray report = qgetenv(reportHomeVariable); !report.isEmpty()) {
        QFile out(QFile::decodeName(report));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(qgetenv("HOME"));
    }
}

TEST(TestHarness, EachTestProcessGetsAFreshRootThatGoesWithIt)
{
    TestDir dir;
    const FilePath report = dir / "child-home";
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(reportHomeVariable), report.toString());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=TestHarness.EveryFolderAUserOwnsIsPrivateToTheTest")});
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();

    const FilePath childHome(TestDir::readFile(report));
    ASSERT_FALSE(childHome.isEmpty());
    EXPECT_NE(childHome, FilePath(qgetenv("HOME")));
    EXPECT_FALSE(pathExists(childHome.parent())) << "the child's folders outlived it";
}

TEST(TestHarness, WidgetsRunOffscreenAndTextsAreBrazilianPortuguese)
{
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    EXPECT_EQ(QLocale().name(), QStringLiteral("pt_BR"));
}

// Root reads and removes everything, so permission cases would pass without being
// tried: the test command runs the suite as an unprivileged user when started as root.
TEST(TestHarness, TheSuiteRunsWithoutRootsPowers)
{
    EXPECT_NE(::geteuid(), 0u) << "run the suite through scripts/test.sh, which runs it as an unprivileged user";
}
