// Connecting to a server that asks for a password, as a user does it: the address
// without the password in the connect-to-server sheet, the password dialog, the share
// opened in the tab. Everything is real but the server: GVfs mounts through its FUSE
// folder on the test's own bus, GNOME Keyring keeps what is remembered, and an FTP
// stand-in (FtpStandIn) plays the file server.
#include "model/explorer_model.h"
#include "platform/fs/directory_listing.h"
#include "platform/settings/user_defaults.h"
#include "support/desktop_keyring.h"
#include "support/ftp_stand_in.h"
#include "support/gvfs_session.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/window/connect_server_sheet.h"
#include "views/window/explorer_view.h"
#include "views/window/server_password_dialog.h"
#include "views/window/sheet_presenter.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "views/qt_printers.h"

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

// Every file under `folder` whose bytes hold `text`.
QStringList filesHolding(const QString &folder, const QByteArray &text)
{
    QStringList holding;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
            holding.append(file.fileName());
    }
    return holding;
}

class ConnectServerLoginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!gvfs.failure().isEmpty())
            GTEST_SKIP() << gvfs.failure().toStdString();
        keyring = std::make_unique<qb::test::DesktopKeyring>();
        if (!keyring->failure().isEmpty())
            GTEST_SKIP() << keyring->failure().toStdString();
        dir.createDir("share");
        dir.createFile("share/greeting.txt", "hello");
        model = std::make_unique<ExplorerModel>(dir.path());
        view = std::make_unique<ExplorerView>(*model);
        view->resize(900, 600);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    void TearDown() override
    {
        view.reset();
        model.reset();
    }

    qb::test::GvfsSession gvfs;
    std::unique_ptr<qb::test::DesktopKeyring> keyring;
    TestDir dir;
    std::unique_ptr<ExplorerModel> model;
    std::unique_ptr<ExplorerView> view;
};

TEST_F(ConnectServerLoginTest, TheDialogAsksTheRightPasswordMountsAndOnlyTheKeyringRemembersIt)
{
    const QString password = QStringLiteral("s3nha #Pw9/x@");
    const struct {
        PasswordMemory memory;
        const char *collection; // where the keyring keeps it; none when empty
    } cases[] = {
        {PasswordMemory::always, "login"},
        {PasswordMemory::untilLogout, "session"},
        {PasswordMemory::forgetAtOnce, ""},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.collection);
        qb::test::FtpStandIn server(dir / "share", QStringLiteral("ana"), password);
        if (!server.failure().isEmpty())
            GTEST_SKIP() << server.failure().toStdString();

        model->setShowConnectServer(true);
        ASSERT_TRUE(waitUntil([&] { return view->sheets().shown<ConnectServerSheet>() != nullptr; }));
        ConnectServerSheet *sheet = view->sheets().shown<ConnectServerSheet>();
        const QString address = server.address().toString();
        sheet->addressField()->selectAll();
        QTest::keyClicks(sheet->addressField(), address);
        QTest::mouseClick(sheet->connectButton(), Qt::LeftButton);

        ASSERT_TRUE(waitUntil([&] { return sheet->passwordDialog() || sheet->errorLabel()->isVisible(); }, 30000));
        ServerPasswordDialog *dialog = sheet->passwordDialog();
        ASSERT_TRUE(dialog) << sheet->errorLabel()->text().toStdString();
        EXPECT_TRUE(dialog->isVisible());
        ASSERT_TRUE(dialog->passwordField());
        ASSERT_TRUE(dialog->memoryChoices());
        QTest::keyClicks(dialog->passwordField(), password);
        dialog->memoryChoices()->button(int(row.memory))->click();
        QTest::mouseClick(dialog->connectButton(), Qt::LeftButton);

        // The share opens in the tab, and the sheet closes.
        ASSERT_TRUE(waitUntil([&] { return view->sheets().shown<ConnectServerSheet>() == nullptr; }, 30000))
            << (sheet->errorLabel()->isVisible() ? sheet->errorLabel()->text().toStdString() : "");
        const DirectoryListing listing = listDirectory(model->currentURL());
        ASSERT_EQ(listing.entries.size(), 1u) << model->currentURL().toString().toStdString();
        EXPECT_EQ(listing.entries.front().name, "greeting.txt");

        const QStringList item{QStringLiteral("server"), QStringLiteral("127.0.0.1"), QStringLiteral("port"),
            QString::number(server.port())};
        if (*row.collection) {
            EXPECT_EQ(keyring->collectionsHolding(item), QStringList{QString::fromLatin1(row.collection)});
            EXPECT_EQ(keyring->secrets(item), QStringList{password});
        } else {
            EXPECT_EQ(keyring->collectionsHolding(item), QStringList{});
        }
    }

    // Remembered or not, the password is in no file of the user's own, the settings
    // among them: the keyring keeps its file encrypted.
    UserDefaults::shared().flush();
    EXPECT_TRUE(UserDefaults::shared().string(ConnectServerModel::recentsKey).has_value());
    EXPECT_EQ(filesHolding(qEnvironmentVariable("HOME"), password.toUtf8()), QStringList{});
}

} // namespace
