// The connect-to-server sheet without widgets: which addresses it accepts, the recent
// servers it keeps (without passwords), and the real GIO mount an accepted address
// starts. GVfs is not needed: where it does not serve a scheme, GIO's refusal ends the
// mount, and that is all the recent list waits for.
#include "platform/settings/user_defaults.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/adapters/connect_server_model.h"
#include "views/adapters/server_address.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

const QString invalidText = QStringLiteral("Endereço inválido. Use, por exemplo, smb://servidor/pasta");

TEST(ServerAddressTest, AcceptsAddressesOfTheListedKindsWithAHost)
{
    const struct {
        const char *typed;
        bool accepted;
    } cases[] = {
        {"smb://nas/share", true},
        {"  smb://nas/share\t", true},
        {"SMB://NAS/Share", true},
        {"afp://server.local", true},
        {"nfs://[::1]/export", true},
        {"ftp://user:secret@ftp.example.com/pub", true},
        {"http://webdav.example.com", true},
        {"https://webdav.example.com/files", true},
        {"cifs://nas/share", true},
        {"vnc://desk.example.com:5901", true},
        {"", false},
        {"smb://", false},
        {"smb:///share", false},
        {"smb:nas/share", false},
        {"nas/share", false},
        {"file:///home", false},
        {"ssh://host/path", false},
        {"smb://na s/share", false},
        {"smb://nas/sh\nare", false},
        {"smb://nas/share\r", false},
        {"smb://nas\x01/share", false},
        {"smb://nas/\x7f", false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(parseServerAddress(QString::fromUtf8(row.typed)).has_value(), row.accepted);
    }
    // A C1 control is no more welcome than a C0 one.
    EXPECT_FALSE(parseServerAddress(QStringLiteral("smb://nas/a") + QChar(0x85)));
}

TEST(ServerAddressTest, DropsThePasswordAndKeepsTheRestAsWritten)
{
    const struct {
        const char *address;
        const char *shown;
    } cases[] = {
        {"smb://user:secret@host/share", "smb://user@host/share"},
        {"SMB://Ana:x@NAS:445/Docs", "SMB://Ana@NAS:445/Docs"},
        {"ftp://u:p@ss@host/x", "ftp://u@host/x"},
        {"smb://:secret@host/share", "smb://host/share"},
        {"smb://user:@host", "smb://user@host"},
        {"smb://user@host/share", "smb://user@host/share"},
        {"smb://host:445/share", "smb://host:445/share"},
        {"smb://host/a:b@c", "smb://host/a:b@c"},
        {"ftp://host?q=a:b@c", "ftp://host?q=a:b@c"},
        {"https://ana@example.com@dav.example.com/x", "https://ana@example.com@dav.example.com/x"},
        {"https://ana@example.com:pw@dav.example.com/x", "https://ana@example.com@dav.example.com/x"},
        {"ftp://[::1]:21/a@b", "ftp://[::1]:21/a@b"},
        {"ftp://ana:pw@[::1]:21/a", "ftp://ana@[::1]:21/a"},
        // What a host and port look like up to the "@" is still a password.
        {"ftp://user:2024#Pw9@host/", "ftp://user@host/"},
        {"ftp://admin:1234/abcd@host/", "ftp://admin@host/"},
        {"ftp://admin:8080?xy@host/", "ftp://admin@host/"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.address);
        EXPECT_EQ(addressWithoutPassword(QString::fromUtf8(row.address)), QString::fromUtf8(row.shown));
    }
}

// Passwords as people type them, each holding one of the characters that end or
// split a URL's parts.
const QStringList awkwardPasswords{QStringLiteral("Pw9:x1"), QStringLiteral("Pw9/x1"), QStringLiteral("Pw9?x1"),
    QStringLiteral("Pw9#x1"), QStringLiteral("Pw9@x1"), QStringLiteral("Pw9[x1"), QStringLiteral("Pw9]x1"),
    QStringLiteral("Pw9%x1"), QStringLiteral("Pw9 x1"), QStringLiteral("Pw9 :/?#@[]% x1"), QStringLiteral("2024#Pw9"),
    QStringLiteral("1234/abcd"), QStringLiteral("8080?xy"), QStringLiteral("1234@x")};

TEST(ServerAddressTest, APasswordHoldingAnyCharacterIsSetApartFromTheHost)
{
    for (const QString &password : awkwardPasswords) {
        SCOPED_TRACE(password.toStdString());
        const QString typed = QStringLiteral("ftp://ana:") + password + QStringLiteral("@files.example:2121/pub/x");
        const std::optional<QUrl> url = parseServerAddress(typed);
        ASSERT_TRUE(url);
        EXPECT_EQ(url->userName(), "ana");
        EXPECT_EQ(url->password(QUrl::FullyDecoded), password);
        EXPECT_EQ(url->host(), "files.example");
        EXPECT_EQ(url->port(), 2121);
        EXPECT_EQ(url->path(), "/pub/x");
        EXPECT_EQ(addressWithoutPassword(typed), "ftp://ana@files.example:2121/pub/x");

        // Without a user name the whole user part goes.
        const QString anonymous = QStringLiteral("ftp://:") + password + QStringLiteral("@files.example/pub");
        EXPECT_EQ(parseServerAddress(anonymous)->host(), "files.example");
        EXPECT_EQ(addressWithoutPassword(anonymous), "ftp://files.example/pub");
    }
}

TEST(ServerAddressTest, AUserPartWithoutAHostIsRefused)
{
    for (const char *typed : {"ftp://ana:Pw9@", "ftp://ana:Pw9@/pub", "ftp://ana:Pw9/x@:21/pub", "smb://ana@/share",
             "ftp://ana:Pw9@ho st/pub"}) {
        SCOPED_TRACE(typed);
        EXPECT_FALSE(parseServerAddress(QString::fromUtf8(typed)));
    }
}

class ConnectServerModelTest : public ::testing::Test {
protected:
    QString storedRecents() const { return defaults.string(ConnectServerModel::recentsKey).value_or(QString()); }

    // Connects to `address` and waits until its mount ended, whatever GIO said.
    static bool connectTo(ConnectServerModel &sheet, const QString &address)
    {
        sheet.setAddress(address);
        if (!sheet.connectToServer())
            return false;
        return waitUntil([&] { return !sheet.connecting(); });
    }

    TestDir dir;
    UserDefaults defaults{QFile::decodeName((dir / "defaults.json").bytes())};
    QList<FilePath> opened;
    ConnectServerModel model{defaults, [this](const FilePath &folder) { opened.append(folder); }};
};

TEST_F(ConnectServerModelTest, StartsWithTheSchemeAndNothingElse)
{
    EXPECT_EQ(model.address(), "smb://");
    EXPECT_FALSE(model.error());
    EXPECT_TRUE(model.recents().isEmpty());
    EXPECT_FALSE(model.connecting());
}

TEST_F(ConnectServerModelTest, ARefusedAddressShowsTheErrorAndStaysAsTyped)
{
    for (const QString &address : {QStringLiteral("file:///home"), QStringLiteral("smb://"),
             QStringLiteral("smb:///share"), QStringLiteral("smb://nas/a\nb")}) {
        SCOPED_TRACE(address.toStdString());
        model.setAddress(address);
        QSignalSpy errorChanges(&model, &ConnectServerModel::errorChanged);
        EXPECT_FALSE(model.connectToServer());
        EXPECT_EQ(model.error(), invalidText);
        EXPECT_EQ(model.address(), address);
        EXPECT_FALSE(model.connecting());
    }
    EXPECT_FALSE(defaults.contains(ConnectServerModel::recentsKey));

    // Editing the field keeps the error until the next attempt.
    model.setAddress(QStringLiteral("smb://nas/share"));
    EXPECT_EQ(model.error(), invalidText);
}

TEST_F(ConnectServerModelTest, NineConnectionsKeepTheEightNewest)
{
    for (int n = 1; n <= 9; ++n)
        ASSERT_TRUE(connectTo(model, QStringLiteral("smb://nas%1/share").arg(n)));
    QStringList expected;
    for (int n = 9; n >= 2; --n)
        expected.append(QStringLiteral("smb://nas%1/share").arg(n));
    EXPECT_EQ(model.recents(), expected);
    EXPECT_EQ(storedRecents(), expected.join(u'\n'));
}

TEST_F(ConnectServerModelTest, AgainMovesAnAddressToTheTopAndLetterCaseMakesAnother)
{
    ASSERT_TRUE(connectTo(model, QStringLiteral("smb://nas/share")));
    ASSERT_TRUE(connectTo(model, QStringLiteral(" \tSMB://NAS/share  ")));
    ASSERT_TRUE(connectTo(model, QStringLiteral("afp://server.local")));
    ASSERT_TRUE(connectTo(model, QStringLiteral("smb://nas/share")));
    EXPECT_EQ(storedRecents(), "smb://nas/share\nafp://server.local\nSMB://NAS/share");
}

TEST_F(ConnectServerModelTest, APasswordInTheAddressIsNeitherStoredNorShown)
{
    ASSERT_TRUE(connectTo(model, QStringLiteral("smb://user:secret@host/share")));
    EXPECT_EQ(model.recents(), QStringList{"smb://user@host/share"});
    EXPECT_EQ(storedRecents(), "smb://user@host/share");
    defaults.flush();
    EXPECT_FALSE(TestDir::readFile(dir / "defaults.json").contains("secret"));

    // The same share without the password is the same recent server.
    ASSERT_TRUE(connectTo(model, QStringLiteral("smb://user@host/share")));
    EXPECT_EQ(model.recents(), QStringList{"smb://user@host/share"});
}

TEST_F(ConnectServerModelTest, NoPasswordReachesTheStoredListTheFileOrTheReason)
{
    for (const QString &password : awkwardPasswords) {
        SCOPED_TRACE(password.toStdString());
        ASSERT_TRUE(
            connectTo(model, QStringLiteral("ftp://ana:") + password + QStringLiteral("@quillbrook-test.invalid/pub")));
        EXPECT_EQ(model.recents().first(), "ftp://ana@quillbrook-test.invalid/pub");
        ASSERT_TRUE(model.error());
        EXPECT_FALSE(model.error()->contains(password));
    }
    EXPECT_EQ(model.recents(), QStringList{"ftp://ana@quillbrook-test.invalid/pub"});
    defaults.flush();
    const QByteArray stored = TestDir::readFile(dir / "defaults.json");
    EXPECT_FALSE(stored.contains("Pw9")) << stored.constData();
    EXPECT_FALSE(stored.contains("1234")) << stored.constData();
    EXPECT_FALSE(stored.contains("8080")) << stored.constData();

    // Nor does an address the password keeps from being read.
    model.setAddress(QStringLiteral("ftp://ana:Pw9/x@/pub"));
    EXPECT_FALSE(model.connectToServer());
    EXPECT_EQ(model.recents(), QStringList{"ftp://ana@quillbrook-test.invalid/pub"});
}

TEST_F(ConnectServerModelTest, AStoredPasswordIsNotShownAndGoesWithTheNextSave)
{
    defaults.setString(ConnectServerModel::recentsKey, QStringLiteral("ftp://ana:hunter2@ftp.example.com"));
    ConnectServerModel fresh(defaults, {});
    EXPECT_EQ(fresh.recents(), QStringList{"ftp://ana@ftp.example.com"});
    ASSERT_TRUE(connectTo(fresh, QStringLiteral("smb://nas/share")));
    EXPECT_EQ(storedRecents(), "smb://nas/share\nftp://ana@ftp.example.com");
}

TEST_F(ConnectServerModelTest, BlankLinesShowNoRowsAndTheNextSaveDropsThem)
{
    defaults.setString(ConnectServerModel::recentsKey, QStringLiteral("smb://a/x\n\nsmb://b/y\n"));
    ConnectServerModel fresh(defaults, {});
    EXPECT_EQ(fresh.recents(), QStringList({"smb://a/x", "smb://b/y"}));
    ASSERT_TRUE(connectTo(fresh, QStringLiteral("smb://b/y")));
    EXPECT_EQ(storedRecents(), "smb://b/y\nsmb://a/x");
}

TEST_F(ConnectServerModelTest, AnotherWindowsConnectionShowsHere)
{
    ConnectServerModel other(defaults, {});
    QSignalSpy recentsChanges(&model, &ConnectServerModel::recentsChanged);
    ASSERT_TRUE(connectTo(other, QStringLiteral("nfs://server/export")));
    EXPECT_GE(recentsChanges.count(), 1);
    EXPECT_EQ(model.recents(), QStringList{"nfs://server/export"});
}

TEST_F(ConnectServerModelTest, AFailedMountReportsGiosReasonAndOpensNothing)
{
    QSignalSpy connected(&model, &ConnectServerModel::connected);
    model.setAddress(QStringLiteral("smb://quillbrook-test.invalid/share"));
    ASSERT_TRUE(model.connectToServer());
    EXPECT_TRUE(model.connecting());
    EXPECT_FALSE(model.error());
    // A second attempt waits for the first to end.
    EXPECT_FALSE(model.connectToServer());
    ASSERT_TRUE(waitUntil([&] { return !model.connecting(); }));
    ASSERT_TRUE(model.error());
    EXPECT_FALSE(model.error()->isEmpty());
    EXPECT_NE(model.error(), invalidText);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(connected.count(), 0);

    // The next accepted attempt starts without the old reason.
    model.setAddress(QStringLiteral("smb://quillbrook-test.invalid/other"));
    ASSERT_TRUE(model.connectToServer());
    EXPECT_FALSE(model.error());
    ASSERT_TRUE(waitUntil([&] { return !model.connecting(); }));
}

} // namespace
