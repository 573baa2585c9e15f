// The updater against a real HTTPS server on this machine: what a check finds and says,
// the failures it must call failures, and the replacement of a self-contained build.
#include "platform/fs/file_status.h"
#include "platform/settings/user_defaults.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "updates/https_stand_in.h"
#include "updates/updater.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::HttpsStandIn;
using qb::test::TestDir;

namespace {

// `extra` goes in unchanged before the closing brace, so it has to begin with a comma. The notes
// carry markup to show that it comes through as written.
QByteArray feed(const QByteArray &version, int build, const QByteArray &extra = {})
{
    return "{\"version\": \"" + version + "\", \"build\": " + QByteArray::number(build)
        + ", \"notes\": \"Novidades <b>aqui</b>\"" + extra + "}";
}

// Version 1.0.0 build 3 is what every announced version is compared with. appImage stays unset,
// which makes this a packaged build unless a test fills it in, and openPage reports success
// without opening anything.
Updater::Configuration configuration(const QUrl &feedAddress)
{
    Updater::Configuration result;
    result.feed = feedAddress;
    result.version = QStringLiteral("1.0.0");
    result.build = 3;
    result.openPage = [](const QUrl &) { return std::optional<QString>(); };
    return result;
}

// Waits until `updater` may check, so that a check starts at once.
void waitUntilReady(Updater &updater)
{
    ASSERT_TRUE(test::waitUntil([&] { return updater.canCheckForUpdates(); }));
}

// The replies of one check: waits until the updater may check again.
struct CheckOutcome {
    int found = 0;
    int none = 0;
    QStringList failures;
    std::optional<UpdateInfo> update;
};
// The updater must be ready on entry, because a request made while another check runs is ignored.
CheckOutcome check(Updater &updater, bool userInitiated)
{
    CheckOutcome outcome;
    // Ties the three connections to this call. They write to `outcome` by reference, so they have
    // to end with the function, or the next check would write to a variable that is gone.
    QObject context;
    QObject::connect(&updater, &Updater::updateFound, &context, [&](const UpdateInfo &update, bool) {
        ++outcome.found;
        outcome.update = update;
    });
    QObject::connect(&updater, &Updater::noUpdateFound, &context, [&] { ++outcome.none; });
    QObject::connect(&updater, &Updater::checkFailed, &context, [&](const QString &why) { outcome.failures << why; });
    updater.checkForUpdates(userInitiated);
    EXPECT_TRUE(test::waitUntil([&] { return updater.canCheckForUpdates(); }));
    // Delivers what is still queued once the updater is ready again, so that a late signal is
    // counted too. The tests that expect zero signals depend on this.
    test::processReadyEvents();
    return outcome;
}

int openSockets()
{
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    // QDir leaves out sockets, and links that lead to them, unless QDir::System is given.
    for (const QString &name : fds.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)) {
        // The link reads like socket:[12345], but Qt returns it as an absolute path, so the word
        // is searched for anywhere in it.
        if (QFile::symLinkTarget(fds.filePath(name)).contains(QLatin1String("socket:")))
            ++count;
    }
    return count;
}

} // namespace

TEST(Updater, TheFirstMayCheckComesFromTheEventLoopAndNeverWithoutAFeed)
{
    HttpsStandIn server;
    Updater withFeed(configuration(server.url("/feed.json")));
    Updater withoutFeed(configuration(QUrl()));
    QSignalSpy changes(&withFeed, &Updater::canCheckForUpdatesChanged);
    // A new updater is not ready at once. The change is posted to the event loop, which gives
    // callers time to connect to the signal first, as the spy above does.
    EXPECT_FALSE(withFeed.canCheckForUpdates());
    EXPECT_TRUE(withFeed.hasFeed());
    ASSERT_TRUE(test::waitForPostedCall());
    EXPECT_TRUE(withFeed.canCheckForUpdates());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(withoutFeed.hasFeed());
    EXPECT_FALSE(withoutFeed.canCheckForUpdates());

    // While a check runs no other may start.
    server.setReply("/feed.json", {200, feed("1.0.0", 3)});
    // Readiness is withdrawn before this call returns, so the second call below is dropped and the
    // server sees a single request.
    withFeed.checkForUpdates(true);
    EXPECT_FALSE(withFeed.canCheckForUpdates());
    withFeed.checkForUpdates(true); // ignored
    ASSERT_TRUE(test::waitUntil([&] { return withFeed.canCheckForUpdates(); }));
    EXPECT_EQ(server.requests().size(), 1);
}

TEST(Updater, ANewerVersionIsOfferedAndTheSameOneAnswersOnlyTheUser)
{
    HttpsStandIn server;
    Updater updater(configuration(server.url("/feed.json")));
    waitUntilReady(updater);
    struct Row {
        QByteArray version;
        int build;
        bool newer;
    };
    // The version is compared first and the build only breaks a tie. 1.0 equals 1.0.0, so build 5
    // is newer than 3 and build 3 is not, while 0.9.9 stays older even with build 99.
    const Row rows[] = {
        {"1.1.0", 0, true},
        {"1.0.0", 4, true}, // the same version, a later build
        {"1.0", 5, true},
        {"1.0.0", 3, false},
        {"1.0", 3, false},
        {"0.9.9", 99, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(QByteArray(row.version + " build " + QByteArray::number(row.build)).constData());
        server.setReply("/feed.json", {200, feed(row.version, row.build)});
        // Each row is checked both ways: a newer version is reported in both, but being up to date
        // is told only when the user asked.
        for (const bool userInitiated : {true, false}) {
            const CheckOutcome outcome = check(updater, userInitiated);
            EXPECT_EQ(outcome.found, row.newer ? 1 : 0);
            EXPECT_EQ(outcome.none, !row.newer && userInitiated ? 1 : 0);
            EXPECT_TRUE(outcome.failures.isEmpty()) << outcome.failures.join(u'\n').toStdString();
            if (row.newer) {
                ASSERT_TRUE(outcome.update);
                EXPECT_EQ(outcome.update->version, QString::fromLatin1(row.version));
                EXPECT_EQ(outcome.update->notes, QStringLiteral("Novidades <b>aqui</b>"));
            }
        }
    }
}

TEST(Updater, AFailedCheckIsAFailureNeverNoUpdate)
{
    HttpsStandIn server;
    server.setReply("/missing.json", {404, "not found"});
    server.setReply("/broken.json", {200, "{\"version\": \"2.0\","});
    server.setReply("/empty.json", {200, "{}"});
    server.setReply("/insecure-file.json", {200, feed("2.0", 0, ", \"url\": \"http://example.org/Q.AppImage\"")});
    // JSON allows leading spaces, so this feed would be valid and newer if read whole. Only the
    // size limit can refuse it.
    server.setReply("/huge.json", {200, QByteArray(Updater::maximumFeedSize + 1, ' ') + feed("2.0", 0)});
    server.setReply("/to-http.json", {302, {}, {"Location: http://127.0.0.1:1/feed.json"}});
    server.setReply("/error.json", {500, "oops"});
    QUrl plain = server.url("/feed.json");
    plain.setScheme(QStringLiteral("http"));

    const QUrl addresses[] = {server.url("/missing.json"), server.url("/broken.json"), server.url("/empty.json"),
        server.url("/insecure-file.json"), server.url("/huge.json"), server.url("/to-http.json"),
        server.url("/error.json"), plain};
    for (const QUrl &address : addresses) {
        SCOPED_TRACE(address.toString().toStdString());
        // A new updater for each address keeps the result of one failure from affecting the next,
        // while the server is shared.
        Updater updater(configuration(address));
        waitUntilReady(updater);
        const qsizetype requestsBefore = server.requests().size();
        const CheckOutcome asked = check(updater, true);
        EXPECT_EQ(asked.found, 0);
        EXPECT_EQ(asked.none, 0);
        // Has to stop the test here, since taking the first element of an empty list is not
        // allowed.
        ASSERT_EQ(asked.failures.size(), 1);
        EXPECT_FALSE(asked.failures.constFirst().isEmpty());
        // A scheduled check that fails says nothing at all.
        const CheckOutcome scheduled = check(updater, false);
        EXPECT_EQ(scheduled.found + scheduled.none + scheduled.failures.size(), 0);
        if (address.scheme() == QLatin1String("http")) {
            EXPECT_EQ(server.requests().size(), requestsBefore); // never asked over plain http
        }
    }
}

TEST(Updater, TheDefaultBuildOpensNoSocketAcrossItsSchedule)
{
    Updater updater(configuration(QUrl()));
    QSignalSpy spoke(&updater, &Updater::checkFailed);
    const int socketsBefore = openSockets();
    // A check is asked for both ways, by the schedule and directly, and without a feed address
    // neither may reach the network or report a failure.
    updater.startSchedule(5);
    updater.checkForUpdates(true);
    test::letTimePass(100); // many intervals of the shortened schedule
    EXPECT_FALSE(updater.canCheckForUpdates());
    EXPECT_EQ(openSockets(), socketsBefore);
    EXPECT_EQ(spoke.count(), 0);
}

TEST(Updater, TheAutomaticSwitchIsASettingOfItsOwn)
{
    Updater updater(configuration(QUrl()));
    QSignalSpy changes(&updater, &Updater::automaticallyInstallsUpdatesChanged);
    // Needs settings in which the switch was not stored before, because a new updater takes its
    // value from there.
    EXPECT_FALSE(updater.automaticallyInstallsUpdates());
    updater.setAutomaticallyInstallsUpdates(true);
    // Setting the same value again changes nothing, so the two calls give one signal.
    updater.setAutomaticallyInstallsUpdates(true);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(UserDefaults::shared().boolean(QLatin1String(Updater::automaticInstallKey)), true);
    EXPECT_TRUE(Updater(configuration(QUrl())).automaticallyInstallsUpdates());
}

// Gives each test a program file of known content and mode, and a server that offers its successor
// both whole and cut short. A test takes selfContained() to have the file replaced, or the plain
// configuration() to act as a packaged build.
class UpdaterInstall : public ::testing::Test {
protected:
    UpdaterInstall()
    {
        m_appImage = m_dir.createFile("Quillbrook.AppImage", "old program", 0750);
        m_newProgram = test::patternData(2 * 1024 * 1024 + 5);
        m_server.setReply("/Q.AppImage", {200, m_newProgram});
        // Announces 2097157 bytes but sends 1000 and closes, so the download ends early.
        m_server.setReply("/short.AppImage", {200, m_newProgram.left(1000), {}, m_newProgram.size()});
    }

    // The digest comes from `content` and not from what the server sends for `path`, so a test can
    // make the two disagree.
    UpdateInfo update(const QByteArray &path, const QByteArray &content) const
    {
        UpdateInfo info;
        info.version = QStringLiteral("2.0");
        info.url = m_server.url(path);
        info.sha256 = QCryptographicHash::hash(content, QCryptographicHash::Sha256);
        info.page = m_server.url("/page");
        return info;
    }

    Updater::Configuration selfContained()
    {
        Updater::Configuration result = configuration(m_server.url("/feed.json"));
        result.appImage = m_appImage;
        return result;
    }

    // Installs and waits for the outcome: the failure's text, or none when installed.
    static std::optional<QString> install(Updater &updater, const UpdateInfo &info)
    {
        // Both spies exist before the install starts, so an outcome signalled during the call
        // itself is not missed. Waiting for either one lets a failure end the wait as well.
        QSignalSpy installed(&updater, &Updater::updateInstalled);
        QSignalSpy failed(&updater, &Updater::installFailed);
        updater.installUpdate(info);
        EXPECT_TRUE(test::waitUntil([&] { return installed.count() + failed.count() > 0; }));
        if (failed.count() > 0)
            return failed.constFirst().constFirst().toString();
        return std::nullopt;
    }

    TestDir m_dir;
    HttpsStandIn m_server;
    FilePath m_appImage;
    QByteArray m_newProgram;
};

TEST_F(UpdaterInstall, AWrongOrShortDownloadReplacesNothingAndLeavesNoFile)
{
    Updater updater(selfContained());
    waitUntilReady(updater);
    // Three ways to fail: a complete file with another digest, a file cut short although its
    // digest is the right one, and a path without a reply, which gives a 404.
    const UpdateInfo wrongDigest = update("/Q.AppImage", "something else");
    const UpdateInfo cutShort = update("/short.AppImage", m_newProgram);
    const UpdateInfo missing = update("/gone.AppImage", m_newProgram);
    for (const UpdateInfo &info : {wrongDigest, cutShort, missing}) {
        SCOPED_TRACE(info.url.toString().toStdString());
        EXPECT_NE(install(updater, info), std::nullopt);
        EXPECT_EQ(TestDir::readFile(m_appImage), "old program");
        EXPECT_EQ(TestDir::namesIn(m_dir.path()), QStringList{QStringLiteral("Quillbrook.AppImage")});
        // The same updater goes through all three failures, so each must leave it ready for more
        // work.
        EXPECT_TRUE(updater.canCheckForUpdates());
    }
}

TEST_F(UpdaterInstall, TheRightDownloadTakesThePlaceOfTheRunningFileWithItsMode)
{
    Updater updater(selfContained());
    waitUntilReady(updater);
    const ino_t oldInode = statPath(m_appImage, FollowLinks::no)->inode;
    EXPECT_EQ(install(updater, update("/Q.AppImage", m_newProgram)), std::nullopt);
    EXPECT_EQ(TestDir::readFile(m_appImage), m_newProgram);
    const std::optional<FileStatus> status = statPath(m_appImage, FollowLinks::no);
    // 0750 is the mode the fixture gave the old file. It is no usual default, so it must have been
    // taken over from there.
    EXPECT_EQ(status->mode & 07777, 0750u);
    EXPECT_NE(status->inode, oldInode); // a new file renamed into place, never rewritten
    EXPECT_EQ(TestDir::namesIn(m_dir.path()), QStringList{QStringLiteral("Quillbrook.AppImage")});
}

TEST_F(UpdaterInstall, AScheduledCheckInstallsAtOnceWhenTheSwitchIsOn)
{
    const UpdateInfo info = update("/Q.AppImage", m_newProgram);
    // The feed carries the digest as hex text, whereas UpdateInfo holds the raw bytes.
    m_server.setReply("/feed.json",
        {200,
            feed(
                "2.0", 0, ", \"url\": \"" + info.url.toEncoded() + "\", \"sha256\": \"" + info.sha256.toHex() + "\"")});
    Updater updater(selfContained());
    // Switched on before the schedule starts, so that its first check already installs instead of
    // offering.
    updater.setAutomaticallyInstallsUpdates(true);
    QSignalSpy found(&updater, &Updater::updateFound);
    QSignalSpy installed(&updater, &Updater::updateInstalled);
    updater.startSchedule();
    // Nothing here calls for a check or an install, so the schedule has to lead to both. The wait
    // gives up after five seconds by default, which the first check and the download must fit
    // into.
    ASSERT_TRUE(installed.wait());
    EXPECT_EQ(found.count(), 0);
    EXPECT_EQ(TestDir::readFile(m_appImage), m_newProgram);
}

TEST_F(UpdaterInstall, APackagedBuildOpensThePageAndDownloadsNothing)
{
    QList<QUrl> opened;
    Updater::Configuration packaged = configuration(m_server.url("/feed.json"));
    // Records the page and returns no error, so the updater takes it as opened and has no failure
    // to report.
    packaged.openPage = [&opened](const QUrl &page) {
        opened << page;
        return std::optional<QString>();
    };
    Updater updater(packaged);
    waitUntilReady(updater);
    QSignalSpy failed(&updater, &Updater::installFailed);
    updater.installUpdate(update("/Q.AppImage", m_newProgram));
    test::processReadyEvents();
    EXPECT_EQ(opened, QList<QUrl>{m_server.url("/page")});
    // The page address is only handed to openPage. The updater itself fetches neither the page nor
    // the program, though the server has the program ready.
    EXPECT_TRUE(m_server.requests().isEmpty());
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(TestDir::readFile(m_appImage), "old program");
}
