#include "model/permissions_manager.h"

#include "platform/fs/file_status.h"
#include "platform/trash/trash_location.h"
#include "support/fake_programs.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;

namespace {

// Puts a plain file where the home trash belongs, so that it can be neither made nor
// listed, whoever runs the test.
void blockHomeTrash()
{
    QDir().mkpath(homeTrashFolder().parent().toString());
    QFile blocker(homeTrashFolder().toString());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
}

} // namespace

TEST(PermissionsManager, EverythingIsUnknownUntilTheFirstRefresh)
{
    PermissionsManager manager;
    EXPECT_EQ(manager.fullDiskAccess(), PermissionStatus::unknown);
    EXPECT_EQ(manager.finder(), PermissionStatus::unknown);
    EXPECT_EQ(manager.terminal(), PermissionStatus::unknown);
    EXPECT_FALSE(manager.allGranted());
    EXPECT_FALSE(manager.requesting());
    EXPECT_FALSE(manager.openedDiskSettings());

    EXPECT_EQ(label(PermissionStatus::granted), QStringLiteral("Permitido"));
    EXPECT_EQ(label(PermissionStatus::denied), QStringLiteral("Negado"));
    EXPECT_EQ(label(PermissionStatus::notAsked), QStringLiteral("Ainda não pedido"));
    EXPECT_EQ(label(PermissionStatus::unknown), QStringLiteral("Verificando…"));
}

// A new account has no trash yet: the probe makes it and passes, so the permissions
// window is not opened at every start.
TEST(PermissionsManager, OnAFreshAccountEverythingIsGranted)
{
    ASSERT_FALSE(pathExists(homeTrashFolder()));
    EXPECT_TRUE(PermissionsManager::hasFullDiskAccess());
    EXPECT_TRUE(pathExists(homeTrashFilesFolder()));

    PermissionsManager manager;
    QSignalSpy finderSpy(&manager, &PermissionsManager::finderChanged);
    manager.refresh();
    EXPECT_EQ(manager.fullDiskAccess(), PermissionStatus::granted);
    EXPECT_EQ(manager.finder(), PermissionStatus::unknown); // applied from the event loop
    ASSERT_TRUE(finderSpy.wait());
    EXPECT_TRUE(manager.allGranted());
}

TEST(PermissionsManager, ATrashThatCannotBeListedIsDenied)
{
    blockHomeTrash();
    EXPECT_FALSE(PermissionsManager::hasFullDiskAccess());
    PermissionsManager manager;
    manager.refresh();
    EXPECT_EQ(manager.fullDiskAccess(), PermissionStatus::denied);
    EXPECT_TRUE(test::waitUntil([&] { return manager.terminal() == PermissionStatus::granted; }));
    EXPECT_FALSE(manager.allGranted());
}

TEST(PermissionsManager, AnInconclusiveRecheckNeverLosesAKnownAnswer)
{
    const PermissionStatus u = PermissionStatus::unknown;
    const PermissionStatus g = PermissionStatus::granted;
    const PermissionStatus d = PermissionStatus::denied;
    const PermissionStatus n = PermissionStatus::notAsked;
    PermissionsManager manager;
    manager.applyAutomationStatus(d, u);
    EXPECT_EQ(manager.finder(), d);
    EXPECT_EQ(manager.terminal(), n);
    manager.applyAutomationStatus(u, g);
    EXPECT_EQ(manager.finder(), d);
    EXPECT_EQ(manager.terminal(), g);
    manager.applyAutomationStatus(g, u);
    EXPECT_EQ(manager.finder(), g);
    EXPECT_EQ(manager.terminal(), g);
}

TEST(PermissionsManager, PollingRefreshesUntilStopped)
{
    PermissionsManager manager;
    const int interval = 30;
    manager.setPollInterval(interval);
    QSignalSpy probes(&manager, &PermissionsManager::fullDiskAccessChanged);
    manager.startMonitoring();
    manager.startMonitoring();
    EXPECT_TRUE(manager.isMonitoring());
    EXPECT_EQ(probes.count(), 2); // each start refreshes at once
    ASSERT_TRUE(test::waitUntil([&] { return probes.count() >= 4; }));

    manager.stopMonitoring();
    EXPECT_FALSE(manager.isMonitoring());
    const qsizetype stoppedAt = probes.count();
    test::letTimePass(2 * interval);
    EXPECT_EQ(probes.count(), stoppedAt);
}

TEST(PermissionsManager, RequestingWhatIsGrantedAsksNothingAndOpensNothing)
{
    PermissionsManager manager;
    manager.refresh();
    ASSERT_TRUE(test::waitUntil([&] { return manager.allGranted(); }));
    QSignalSpy requests(&manager, &PermissionsManager::requestingChanged);
    manager.requestAllMissing();
    test::processReadyEvents(); // it answers from the event loop
    EXPECT_EQ(requests.count(), 0);
    EXPECT_FALSE(manager.openedDiskSettings());
}

// With the file manager allowed, the terminal not asked and disk access missing, only
// the terminal is asked, then the disk-access help opens: the folder that holds the
// trash, shown by the folder application.
TEST(PermissionsManager, RequestingWhatIsMissingAsksForItAndShowsTheTrashFolder)
{
    test::FakeApplication folders(QStringLiteral("folders"), {QStringLiteral("inode/directory")});
    blockHomeTrash();
    PermissionsManager manager;
    QSignalSpy refreshed(&manager, &PermissionsManager::terminalChanged);
    manager.refresh();
    ASSERT_TRUE(refreshed.wait()); // the answer it applies from the event loop
    manager.applyAutomationStatus(PermissionStatus::granted, PermissionStatus::notAsked);
    ASSERT_EQ(manager.fullDiskAccess(), PermissionStatus::denied);

    QSignalSpy finderAsked(&manager, &PermissionsManager::finderChanged);
    QSignalSpy requests(&manager, &PermissionsManager::requestingChanged);
    manager.requestAllMissing();
    EXPECT_EQ(requests.count(), 0); // returns before asking anything
    ASSERT_TRUE(test::waitUntil([&] { return manager.openedDiskSettings(); }));
    EXPECT_EQ(finderAsked.count(), 0);
    EXPECT_EQ(requests.count(), 2); // on, then off again
    EXPECT_FALSE(manager.requesting());
    EXPECT_EQ(manager.terminal(), PermissionStatus::granted);
    EXPECT_EQ(folders.waitForStarts(1), std::vector<QByteArrayList>{{homeTrashFolder().parent().bytes()}});
}

TEST(PermissionsManager, ARelaunchThatCannotStartKeepsThisInstanceRunning)
{
    TestDir dir;
    const FilePath started = dir / "started";
    const FilePath program = test::writeScript(dir, "quillbrook", "touch '" + started.toString().toUtf8() + "'\n");
    PermissionsManager manager;

    // Runs the application's event loop until something quits it or time runs out.
    const auto runUntilQuit = [](int milliseconds) {
        QObject deadline; // its time-out ends with this run
        QTimer::singleShot(milliseconds, &deadline, [] { QCoreApplication::exit(42); });
        return QCoreApplication::exec();
    };

    manager.setRelaunchProgram(dir.path().child(QByteArray("missing")).toString());
    QTimer::singleShot(0, [&] {
        QString error;
        EXPECT_FALSE(manager.relaunch(&error));
        EXPECT_TRUE(error.contains(QStringLiteral("missing"))) << error.toStdString();
        // Queued after any quit the failed relaunch may have queued.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(42); }, Qt::QueuedConnection);
    });
    EXPECT_EQ(runUntilQuit(5000), 42);

    // A relaunch that starts quits this instance; the new one waits for it to end, and
    // this test process goes on.
    manager.setRelaunchProgram(program.toString());
    QTimer::singleShot(0, [&] { EXPECT_TRUE(manager.relaunch()); });
    EXPECT_EQ(runUntilQuit(5000), 0);
    test::letTimePass(600);
    EXPECT_FALSE(pathExists(started));
}
