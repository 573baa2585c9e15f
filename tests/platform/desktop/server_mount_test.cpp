// Mounting a server location through GIO, on the test's private session bus: the
// address GIO is given, and what a mount that cannot succeed here reports. Where GVfs
// is installed it is the daemon's answer for a host that does not exist; without GVfs,
// GIO's own refusal of a location it cannot mount. Either way the reason is GIO's.
#include "platform/desktop/server_mount.h"
#include "platform/fs/directory_listing.h"
#include "support/ftp_stand_in.h"
#include "support/gvfs_session.h"
#include "support/private_bus.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <iostream>

using namespace qb;
using qb::test::waitUntil;

namespace {

TEST(ServerLocationTest, GioIsGivenTheSchemeItServesAndNoPassword)
{
    const struct {
        const char *address;
        const char *location;
    } cases[] = {
        {"smb://nas/share", "smb://nas/share"},
        {"cifs://nas/share", "smb://nas/share"},
        {"CIFS://Ana@NAS/Share", "smb://Ana@nas/Share"},
        {"smb://ana:secret@nas:445/share", "smb://ana@nas:445/share"},
        {"http://webdav.example.com/files", "dav://webdav.example.com/files"},
        {"https://webdav.example.com:8443/", "davs://webdav.example.com:8443/"},
        {"afp://server.local", "afp://server.local"},
        {"nfs://server/export", "nfs://server/export"},
        {"ftp://u:p@ftp.example.com/pub", "ftp://u@ftp.example.com/pub"},
        {"vnc://desk.example.com", "vnc://desk.example.com"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.address);
        EXPECT_EQ(gioServerLocation(QUrl(QString::fromUtf8(row.address))).toString(), QString::fromUtf8(row.location));
    }
}

class ServerMountTest : public ::testing::Test {
protected:
    qb::test::PrivateBus bus{"DBUS_SESSION_BUS_ADDRESS"};
};

TEST_F(ServerMountTest, AMountThatCannotSucceedReportsGiosReason)
{
    ASSERT_TRUE(bus.failure().isEmpty()) << bus.failure().toStdString();
    ServerMount mount;
    QSignalSpy failed(&mount, &ServerMount::failed);
    QSignalSpy mounted(&mount, &ServerMount::mounted);
    QSignalSpy cancelled(&mount, &ServerMount::cancelled);
    mount.start(QUrl(QStringLiteral("smb://ana:secret@quillbrook-test.invalid/share")));
    EXPECT_TRUE(mount.isRunning());
    ASSERT_TRUE(waitUntil([&] { return !mount.isRunning(); }, 30000));
    ASSERT_EQ(failed.count(), 1);
    const QString reason = failed.first().first().toString();
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(reason.contains(QStringLiteral("secret")));
    EXPECT_EQ(mounted.count(), 0);
    EXPECT_EQ(cancelled.count(), 0);
    std::cout << "GIO's reason: " << reason.toStdString() << '\n';

    // Nothing is pending any more: answers go nowhere.
    mount.answerPassword({});
    mount.answerQuestion(0);
    mount.decline();
    qb::test::processReadyEvents();
    EXPECT_EQ(failed.count(), 1);
}

TEST_F(ServerMountTest, AMountGoneBeforeGioAnsweredReportsNothing)
{
    ASSERT_TRUE(bus.failure().isEmpty()) << bus.failure().toStdString();
    auto mount = std::make_unique<ServerMount>();
    bool reported = false;
    QObject::connect(mount.get(), &ServerMount::cancelled, [&] { reported = true; });
    QObject::connect(mount.get(), &ServerMount::failed, [&] { reported = true; });
    QObject::connect(mount.get(), &ServerMount::mounted, [&] { reported = true; });
    mount->start(QUrl(QStringLiteral("smb://quillbrook-test.invalid/share")));
    mount.reset();
    // GIO still answers the request it was given, before one made after it; that answer
    // reaches no one.
    ServerMount witness;
    // GVfs asks for a share's password before it looks the server up; nobody here knows it.
    QObject::connect(&witness, &ServerMount::passwordRequested, &witness, &ServerMount::decline);
    QSignalSpy witnessFailed(&witness, &ServerMount::failed);
    witness.start(QUrl(QStringLiteral("smb://quillbrook-test.invalid/share")));
    ASSERT_TRUE(waitUntil([&] { return !witness.isRunning(); }, 30000));
    qb::test::processReadyEvents();
    EXPECT_FALSE(reported);
}

// A server that asks for the password, through the real mount operation of GVfs on the
// test's own bus; the server is an FTP stand-in (see FtpStandIn).
TEST(ServerLoginTest, ThePasswordRequestWaitsForTheAnswerAndTheRightPasswordMounts)
{
    qb::test::GvfsSession gvfs;
    if (!gvfs.failure().isEmpty())
        GTEST_SKIP() << gvfs.failure().toStdString();
    qb::test::TestDir dir;
    dir.createDir("share");
    dir.createFile("share/greeting.txt", "hello");
    const QString password = QStringLiteral("s3nha #Pw9/x@");
    qb::test::FtpStandIn server(dir / "share", QStringLiteral("ana"), password);
    if (!server.failure().isEmpty())
        GTEST_SKIP() << server.failure().toStdString();

    ServerMount mount;
    QList<PasswordRequest> requests;
    QObject::connect(&mount, &ServerMount::passwordRequested, [&](const PasswordRequest &r) { requests.append(r); });
    QSignalSpy mounted(&mount, &ServerMount::mounted);
    QSignalSpy failed(&mount, &ServerMount::failed);
    QSignalSpy cancelled(&mount, &ServerMount::cancelled);
    mount.start(server.address());
    ASSERT_TRUE(waitUntil([&] { return !requests.isEmpty() || !mount.isRunning(); }, 30000));
    ASSERT_EQ(requests.size(), 1) << "failed: " << failed.count() << ", cancelled: " << cancelled.count();
    EXPECT_TRUE(requests.first().needsPassword);
    EXPECT_EQ(requests.first().user, "ana");

    // Nobody answers for the user: the request waits as long as the dialog is open.
    qb::test::letTimePass(500);
    EXPECT_TRUE(mount.isRunning());
    EXPECT_EQ(cancelled.count() + failed.count(), 0);

    // A wrong password is asked for again; the right one mounts.
    PasswordAnswer answer;
    answer.user = QStringLiteral("ana");
    answer.password = QStringLiteral("wrong");
    mount.answerPassword(answer);
    ASSERT_TRUE(waitUntil([&] { return requests.size() == 2 || !mount.isRunning(); }, 30000));
    ASSERT_EQ(requests.size(), 2) << "failed: " << failed.count() << ", cancelled: " << cancelled.count();
    answer.password = password;
    mount.answerPassword(answer);
    ASSERT_TRUE(waitUntil([&] { return !mount.isRunning(); }, 30000));
    ASSERT_EQ(mounted.count(), 1) << (failed.isEmpty() ? "cancelled" : failed.first().first().toString().toStdString());
    const FilePath root = mounted.first().first().value<FilePath>();
    // The share's folder is served by GVfs's FUSE daemon, which on a busy machine can
    // answer a moment after the mount reports.
    DirectoryListing listing;
    waitUntil([&] { return !(listing = listDirectory(root)).error; }, 10000);
    EXPECT_FALSE(listing.error) << (listing.error ? listing.error->message.toStdString() : std::string());
    ASSERT_EQ(listing.entries.size(), 1u);
    EXPECT_EQ(listing.entries.front().name, "greeting.txt");
}

} // namespace
