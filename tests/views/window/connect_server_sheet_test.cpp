// The connect-to-server sheet as the tab presents it: opened by the tab's request,
// closed by its buttons, refusing bad addresses, keeping recent servers, and showing
// the reason of a real GIO mount that fails, on the test's private session bus. The
// password dialog is shown for the requests GIO can make.
#include "model/explorer_model.h"
#include "platform/settings/user_defaults.h"
#include "support/private_bus.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/window/connect_server_sheet.h"
#include "views/window/explorer_view.h"
#include "views/window/server_password_dialog.h"
#include "views/window/sheet_presenter.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "views/qt_printers.h"
#include "views/sheet_layout_checks.h"

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

const QString invalidText = QStringLiteral("Endereço inválido. Use, por exemplo, smb://servidor/pasta");

QStringList rowTexts(const ConnectServerSheet &sheet)
{
    QStringList texts;
    for (QWidget *row : sheet.recentRows())
        texts.append(row->findChildren<QLabel *>().last()->text());
    return texts;
}

class ConnectServerSheetTest : public ::testing::Test {
protected:
    ConnectServerSheetTest()
    {
        UserDefaults::shared().remove(ConnectServerModel::recentsKey);
        view.resize(900, 600);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    ConnectServerSheet *openSheet()
    {
        model.setShowConnectServer(true);
        EXPECT_TRUE(waitUntil([&] { return view.sheets().shown<ConnectServerSheet>() != nullptr; }));
        return view.sheets().shown<ConnectServerSheet>();
    }

    void typeAddress(ConnectServerSheet &sheet, const QString &address)
    {
        sheet.addressField()->selectAll();
        QTest::keyClicks(sheet.addressField(), address);
    }

    static std::optional<QString> storedRecents()
    {
        return UserDefaults::shared().string(ConnectServerModel::recentsKey);
    }

    qb::test::PrivateBus bus{"DBUS_SESSION_BUS_ADDRESS"};
    TestDir dir;
    ExplorerModel model{dir.path()};
    ExplorerView view{model};
};

TEST_F(ConnectServerSheetTest, OpensFreshOnRequestAndCancellingStoresNothing)
{
    auto *sheet = openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->addressField()->text(), "smb://");
    EXPECT_EQ(sheet->addressField()->placeholderText(), "smb://servidor/pasta");
    EXPECT_TRUE(sheet->recentRows().isEmpty());
    EXPECT_FALSE(sheet->errorLabel()->isVisible());
    expectActionEndsTheRow(*sheet, *sheet->connectButton());

    typeAddress(*sheet, QStringLiteral("smb://nas/share"));
    QTest::keyClick(sheet->addressField(), Qt::Key_Escape);
    EXPECT_FALSE(model.showConnectServer());
    EXPECT_TRUE(waitUntil([&] { return view.sheets().shown<ConnectServerSheet>() == nullptr; }));
    EXPECT_FALSE(storedRecents());

    // Asked again, the sheet starts over.
    sheet = openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->addressField()->text(), "smb://");
}

TEST_F(ConnectServerSheetTest, ARefusedAddressKeepsTheSheetOpenWithTheError)
{
    auto *sheet = openSheet();
    ASSERT_TRUE(sheet);
    for (const QString &address : {QStringLiteral("file:///tmp"), QStringLiteral("smb://")}) {
        SCOPED_TRACE(address.toStdString());
        typeAddress(*sheet, address);
        QTest::keyClick(sheet->addressField(), Qt::Key_Return);
        EXPECT_TRUE(sheet->errorLabel()->isVisible());
        EXPECT_EQ(sheet->errorLabel()->text(), invalidText);
        EXPECT_EQ(sheet->addressField()->text(), address);
    }
    EXPECT_EQ(view.sheets().shown<ConnectServerSheet>(), sheet);
    EXPECT_TRUE(model.showConnectServer());
    EXPECT_FALSE(storedRecents());
}

TEST_F(ConnectServerSheetTest, AFailedMountShowsGiosReasonAndKeepsTheServerWithoutItsPassword)
{
    ASSERT_TRUE(bus.failure().isEmpty()) << bus.failure().toStdString();
    const FilePath before = model.currentURL();
    auto *sheet = openSheet();
    ASSERT_TRUE(sheet);
    typeAddress(*sheet, QStringLiteral("smb://ana:secret@quillbrook-test.invalid/share"));
    QTest::mouseClick(sheet->connectButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet->connectButton()->isEnabled());

    ASSERT_TRUE(waitUntil([&] { return sheet->errorLabel()->isVisible(); }, 30000));
    const QString reason = sheet->errorLabel()->text();
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_NE(reason, invalidText);
    EXPECT_FALSE(reason.contains(QStringLiteral("secret")));
    EXPECT_TRUE(sheet->connectButton()->isEnabled());
    EXPECT_EQ(view.sheets().shown<ConnectServerSheet>(), sheet);
    EXPECT_TRUE(model.showConnectServer());
    EXPECT_EQ(model.currentURL(), before);

    EXPECT_EQ(rowTexts(*sheet), QStringList{"smb://ana@quillbrook-test.invalid/share"});
    EXPECT_EQ(storedRecents(), "smb://ana@quillbrook-test.invalid/share");
}

TEST_F(ConnectServerSheetTest, ARecentRowIsTakenByAClickAndConnectedByADoubleClick)
{
    UserDefaults::shared().setString(
        ConnectServerModel::recentsKey, QStringLiteral("smb://a.invalid/x\n\nafp://b.invalid"));
    auto *sheet = openSheet();
    ASSERT_TRUE(sheet);
    ASSERT_EQ(rowTexts(*sheet), QStringList({"smb://a.invalid/x", "afp://b.invalid"}));

    QTest::mouseClick(sheet->recentRows().at(1), Qt::LeftButton);
    EXPECT_EQ(sheet->addressField()->text(), "afp://b.invalid");
    EXPECT_FALSE(sheet->sheetModel().connecting());

    QTest::mouseDClick(sheet->recentRows().at(1), Qt::LeftButton);
    EXPECT_EQ(storedRecents(), "afp://b.invalid\nsmb://a.invalid/x");
    // Where GVfs serves the kind of server, it may ask for a password first.
    ASSERT_TRUE(waitUntil(
        [&] {
            if (ServerPasswordDialog *dialog = sheet->passwordDialog())
                dialog->reject();
            return !sheet->sheetModel().connecting();
        },
        30000));
    EXPECT_EQ(rowTexts(*sheet), QStringList({"afp://b.invalid", "smb://a.invalid/x"}));
}

TEST_F(ConnectServerSheetTest, APasswordRequestComesUpOverTheSheetAndCancellingItSaysNothing)
{
    auto *sheet = openSheet();
    ASSERT_TRUE(sheet);
    // The request as ServerMount hands it on (a real server's: connect_server_login_test.cpp).
    PasswordRequest request;
    request.message = QStringLiteral("Senha necessária para o compartilhamento share em nas");
    request.needsUser = request.needsPassword = true;
    Q_EMIT sheet->sheetModel().mount().passwordRequested(request);
    ServerPasswordDialog *dialog = sheet->passwordDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    QTest::keyClick(dialog->passwordField(), Qt::Key_Escape);
    EXPECT_FALSE(sheet->passwordDialog());
    EXPECT_FALSE(sheet->errorLabel()->isVisible());
    EXPECT_EQ(view.sheets().shown<ConnectServerSheet>(), sheet);
}

// What the mount reports when a server was mounted, asks a question or withdraws its
// request is handed to the sheet the way ServerMount reports it; a real server asking
// for a password is in connect_server_login_test.cpp.
TEST_F(ConnectServerSheetTest, AMountedServerOpensInTheTabAndClosesTheSheet)
{
    dir.createDir("share");
    auto *sheet = openSheet();
    ASSERT_TRUE(sheet);
    Q_EMIT sheet->sheetModel().mount().mounted(dir / "share");
    EXPECT_EQ(model.currentURL(), dir / "share");
    EXPECT_FALSE(model.showConnectServer());
    EXPECT_TRUE(waitUntil([&] { return view.sheets().shown<ConnectServerSheet>() == nullptr; }));
}

TEST_F(ConnectServerSheetTest, AServersQuestionOffersItsChoicesAndGoesWhenWithdrawn)
{
    auto *sheet = openSheet();
    ASSERT_TRUE(sheet);
    auto &mount = sheet->sheetModel().mount();
    Q_EMIT mount.questionAsked(QStringLiteral("A identidade do servidor mudou."), {"Conectar mesmo assim", "Cancelar"});
    QMessageBox *question = sheet->questionDialog();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text(), "A identidade do servidor mudou.");
    QStringList choices;
    for (QAbstractButton *button : question->buttons())
        choices.append(button->text());
    EXPECT_EQ(choices, QStringList({"Conectar mesmo assim", "Cancelar"}));

    Q_EMIT mount.askWithdrawn();
    EXPECT_FALSE(sheet->questionDialog());

    Q_EMIT mount.passwordRequested(PasswordRequest{});
    ASSERT_TRUE(sheet->passwordDialog());
    Q_EMIT mount.askWithdrawn();
    EXPECT_FALSE(sheet->passwordDialog());
    EXPECT_FALSE(sheet->errorLabel()->isVisible());
}

TEST(ServerPasswordDialogTest, ShowsTheFieldsTheServerAsksFor)
{
    const struct {
        bool user, domain, password, remember, anonymous;
    } cases[] = {
        {true, true, true, true, true},
        {false, false, true, false, false},
        {true, false, true, true, false},
    };
    for (const auto &row : cases) {
        PasswordRequest request;
        request.user = QStringLiteral("ana");
        request.domain = QStringLiteral("ESCRITORIO");
        request.needsUser = row.user;
        request.needsDomain = row.domain;
        request.needsPassword = row.password;
        request.mayRemember = row.remember;
        request.mayBeAnonymous = row.anonymous;
        ServerPasswordDialog dialog(request);
        EXPECT_EQ(dialog.userField() != nullptr, row.user);
        EXPECT_EQ(dialog.domainField() != nullptr, row.domain);
        EXPECT_EQ(dialog.passwordField() != nullptr, row.password);
        EXPECT_EQ(dialog.memoryChoices() != nullptr, row.remember);
        EXPECT_EQ(dialog.anonymousToggle() != nullptr, row.anonymous);
        if (dialog.userField()) {
            EXPECT_EQ(dialog.userField()->text(), "ana");
        }
        if (dialog.passwordField()) {
            EXPECT_EQ(dialog.passwordField()->echoMode(), QLineEdit::Password);
        }
        dialog.show();
        expectActionEndsTheRow(dialog, *dialog.connectButton());
    }
}

TEST(ServerPasswordDialogTest, AnswersWithWhatWasTypedAndChosen)
{
    PasswordRequest request;
    request.user = QStringLiteral("ana");
    request.needsUser = request.needsDomain = request.needsPassword = request.mayRemember = true;
    request.mayBeAnonymous = true;
    ServerPasswordDialog dialog(request);
    EXPECT_EQ(dialog.answer().memory, PasswordMemory::forgetAtOnce);

    QTest::keyClicks(dialog.domainField(), "ESCRITORIO");
    QTest::keyClicks(dialog.passwordField(), "s3nha");
    dialog.memoryChoices()->button(int(PasswordMemory::untilLogout))->click();
    PasswordAnswer answer = dialog.answer();
    EXPECT_EQ(answer.user, "ana");
    EXPECT_EQ(answer.domain, "ESCRITORIO");
    EXPECT_EQ(answer.password, "s3nha");
    EXPECT_EQ(answer.memory, PasswordMemory::untilLogout);
    EXPECT_FALSE(answer.anonymous);

    // A guest needs none of the fields.
    dialog.anonymousToggle()->setChecked(true);
    EXPECT_FALSE(dialog.passwordField()->isEnabled());
    EXPECT_TRUE(dialog.answer().anonymous);
}

} // namespace
