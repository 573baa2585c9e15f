// The move offer's alerts and what they lead to, the updater's dialogs and its menu
// commands. The updater's signals are sent by the test where a dialog is the subject;
// its network side has its own tests against a real HTTPS server.
#include "platform/desktop/user_folders.h"
#include "platform/fs/file_status.h"
#include "platform/fs/new_entries.h"
#include "platform/settings/user_defaults.h"
#include "platform/trash/trash.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "updates/app_image_move.h"
#include "updates/updater.h"
#include "views/adapters/command_ids.h"
#include "views/window/application_shell.h"
#include "views/window/browser_window.h"
#include "views/window/command_registry.h"
#include "views/window/move_offer.h"
#include "views/window/update_commands.h"
#include "views/window/update_dialogs.h"
#include "views/window/updater_controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;

namespace {

// Answers the modal alerts that come, in order, from the event loop their exec() runs;
// records each alert's text.
class AlertAnswers final {
public:
    // Polls from a timer because exec() holds up the test's own line while its event loop still
    // fires timers. The object must therefore exist before the call that opens the alert. Its
    // timer is a member, so the polling ends with it.
    explicit AlertAnswers(QList<std::function<void(QMessageBox &)>> answers) : m_answers(std::move(answers))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // An alert can stay the active one over several ticks. Without the check against the
            // last one, the next answer would be spent on the same alert.
            if (!box || box == m_last)
                return;
            // Noted before the answer runs, so a tick that comes while the answer is still
            // handling the box finds it already taken.
            m_last = box;
            texts << box->text();
            if (m_answers.isEmpty())
                box->reject(); // an alert nobody expected: recorded, and closed
            else
                m_answers.takeFirst()(*box);
        });
        m_timer.start(5);
    }

    // The texts in the order the alerts came, unexpected ones included, so a test can compare the
    // whole list and notice one alert too many.
    QStringList texts;

private:
    // Used up from the front, one for each alert. An empty list means that an alert is recorded
    // and rejected.
    QList<std::function<void(QMessageBox &)>> m_answers;
    QTimer m_timer;
    // Turns null when the box is destroyed, so a later alert that happens to get the same address
    // is not taken for the old one.
    QPointer<QMessageBox> m_last;
};

// Compares the whole label. A label that is not there is recorded as a test failure here, and null
// is returned.
QAbstractButton *buttonWithText(QMessageBox &box, const QString &text)
{
    for (QAbstractButton *button : box.buttons()) {
        if (button->text() == text)
            return button;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

class MoveOffer : public ::testing::Test {
protected:
    // A stand-in for the program in ~/Downloads, named by $APPIMAGE, that records its
    // start in `marker`.
    FilePath standIn(const QByteArray &content = {})
    {
        // The script writes its arguments to the marker, one to a line. With no arguments printf
        // still writes a line break, and the redirection creates the file either way. Other
        // content replaces the script for a start that must fail.
        const QByteArray script =
            content.isEmpty() ? "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + marker.bytes() + "'\n" : content;
        const FilePath file = home.createFile("Quillbrook-1.0.AppImage", script, 0755);
        qputenv("APPIMAGE", file.bytes());
        return file;
    }

    bool offer()
    {
        // The quit callback only counts, so the test process lives on. The result is true when the
        // move went through and the program is to end.
        return offerMoveToApplicationsIfNeeded(nullptr, [this] { ++quits; });
    }

    // Declared before `marker`, which is built from it: members are initialised in the order they
    // are declared.
    TestDir home{homeFolder().bytes()};
    FilePath marker = home / "started";
    FilePath installed = app_image::installedPath(app_image::applicationsFolder());
    int quits = 0;
};

} // namespace

// Takes three reasons for silence in turn: no APPIMAGE at all, a program that already lies in the
// applications folder, and an offer declined earlier.
TEST_F(MoveOffer, NoAlertWithoutAFileOutsideApplicationsOrOnceDeclined)
{
    AlertAnswers answers({});
    qunsetenv("APPIMAGE");
    EXPECT_FALSE(offer());
    ASSERT_TRUE(makeFolderPath(app_image::applicationsFolder()));
    QFile inside(QString::fromUtf8(installed.bytes()));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.write("#!/bin/sh\n");
    // The file gets its owner's execute bit as an installed program would have, so its place is
    // what decides here.
    inside.setPermissions(inside.permissions() | QFileDevice::ExeOwner);
    inside.close();
    qputenv("APPIMAGE", installed.bytes());
    EXPECT_FALSE(offer());
    // Points APPIMAGE outside the applications folder again, so that only the key set next can
    // hold the offer back.
    standIn();
    UserDefaults::shared().setValue(QLatin1String(app_image::moveDeclinedKey), true);
    EXPECT_FALSE(offer());
    // An alert opened late from the event loop would be recorded here and fail the empty list
    // below.
    test::processReadyEvents();
    EXPECT_EQ(answers.texts, QStringList());
    EXPECT_EQ(quits, 0);
}

TEST_F(MoveOffer, NotNowWithTheBoxTickedSetsTheKeyAndMovesNothing)
{
    const FilePath running = standIn();
    // The box is ticked before the click, because the click ends the dialog and its state is read
    // after that.
    AlertAnswers answers({[](QMessageBox &box) {
        box.checkBox()->setChecked(true);
        buttonWithText(box, QStringLiteral("Agora não"))->click();
    }});
    EXPECT_FALSE(offer());
    EXPECT_EQ(answers.texts, QStringList{QStringLiteral("Mover o Quillbrook para a pasta Aplicativos?")});
    // The setting is optional: a key that was never written has no value and does not compare
    // equal to true.
    EXPECT_EQ(UserDefaults::shared().boolean(QLatin1String(app_image::moveDeclinedKey)), true);
    EXPECT_TRUE(pathExists(running));
    EXPECT_FALSE(pathExists(installed));
    EXPECT_EQ(quits, 0);
}

TEST_F(MoveOffer, AcceptedTheCopyStartsTheOldFileGoesAndTheProgramQuits)
{
    const FilePath running = standIn();
    AlertAnswers answers({[](QMessageBox &box) {
        EXPECT_EQ(box.defaultButton()->text(), QStringLiteral("Mover para Aplicativos"));
        box.defaultButton()->click();
    }});
    EXPECT_TRUE(offer());
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(answers.texts.size(), 1);
    ASSERT_TRUE(test::waitUntil([&] { return pathExists(marker); })); // the installed copy ran
    EXPECT_TRUE(pathExists(installed));
    // Checked after the marker has appeared, so the old file is seen to be gone while the
    // installed copy is known to have run.
    EXPECT_FALSE(pathExists(running));
    // Accepting leaves the key unset; it does not write false.
    EXPECT_FALSE(UserDefaults::shared().boolean(QLatin1String(app_image::moveDeclinedKey)).has_value());
}

TEST_F(MoveOffer, AFailedStartIsToldAndTheProgramRunsOnWithItsFile)
{
    // The file exists and is executable, but the system cannot start it because the interpreter it
    // names does not exist. The move can thus get as far as the start and fail there.
    const FilePath running = standIn("#!/nonexistent/interpreter\n");
    QString detail;
    // Two alerts are expected: the first answer accepts the offer, the second reads the failure's
    // details before closing the box.
    AlertAnswers answers({[](QMessageBox &box) { box.defaultButton()->click(); },
        [&detail](QMessageBox &box) {
            detail = box.detailedText();
            box.accept();
        }});
    EXPECT_FALSE(offer());
    EXPECT_EQ(answers.texts,
        (QStringList{QStringLiteral("Mover o Quillbrook para a pasta Aplicativos?"),
            QStringLiteral("Não foi possível mover o Quillbrook.")}));
    EXPECT_FALSE(detail.isEmpty());
    // After a failed start the running program must not quit or lose its file, since no other copy
    // took over.
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(pathExists(running));
}

namespace {

// An empty optional from openPage means the page opened; a string would be the reason it did not.
// The caller's list is written through a pointer, so it must outlive the updater.
Updater::Configuration packagedBuild(QList<QUrl> *opened)
{
    Updater::Configuration configuration;
    configuration.feed = QUrl(QStringLiteral("https://updates.invalid/feed.json")); // never asked in these tests
    configuration.version = QStringLiteral("1.0.0");
    configuration.openPage = [opened](const QUrl &page) {
        opened->append(page);
        return std::optional<QString>();
    };
    return configuration;
}

// The notes carry markup and a line break on purpose for the plain text check. Each call builds
// the same values, so tests can compare against a fresh copy.
UpdateInfo announcement()
{
    UpdateInfo update;
    update.version = QStringLiteral("1.1.0");
    update.notes = QStringLiteral("<b>Novo</b> painel\n<a href=\"https://x\">link</a>");
    update.page = QUrl(QStringLiteral("https://quillbrook.invalid/download"));
    return update;
}

} // namespace

TEST(UpdateDialogs, AFoundUpdateShowsItsNotesAsPlainTextAndItsPageOpensOnAccept)
{
    QList<QUrl> opened;
    Updater updater(packagedBuild(&opened));
    UpdateDialogs dialogs(updater);
    // Emitting from the test runs the connected slot directly, so the dialog can be asked for on
    // the next line without waiting.
    Q_EMIT updater.updateFound(announcement(), false);
    ASSERT_NE(dialogs.dialog(), nullptr);
    auto *notes = dialogs.dialog()->findChild<QPlainTextEdit *>(QStringLiteral("updateNotes"));
    ASSERT_NE(notes, nullptr);
    // Notes taken as rich text would lose their tags here and read as "Novo painel link".
    EXPECT_EQ(notes->toPlainText(), announcement().notes);
    EXPECT_TRUE(notes->isReadOnly());
    auto *buttons = dialogs.dialog()->findChild<QDialogButtonBox *>();
    ASSERT_NE(buttons, nullptr);
    QAbstractButton *accept = buttons->buttons().constFirst();
    EXPECT_EQ(accept->text(), QStringLiteral("Abrir página de download"));
    accept->click();
    EXPECT_EQ(opened, QList<QUrl>{announcement().page});
}

TEST(UpdateDialogs, APageThatCannotOpenIsToldInPlaceOfTheOffer)
{
    QList<QUrl> opened;
    Updater::Configuration configuration = packagedBuild(&opened);
    configuration.openPage = [](const QUrl &) { return std::optional<QString>(QStringLiteral("sem navegador")); };
    Updater updater(configuration);
    UpdateDialogs dialogs(updater);
    Q_EMIT updater.updateFound(announcement(), true);
    // Held weakly, so that the end of the test can tell whether the offer was destroyed.
    QPointer<QDialog> offer = dialogs.dialog();
    ASSERT_NE(offer, nullptr);
    // The failure comes while the offer's own button is still being handled.
    offer->findChild<QDialogButtonBox *>()->buttons().constFirst()->click();
    auto *box = qobject_cast<QMessageBox *>(dialogs.dialog());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->informativeText(), QStringLiteral("sem navegador"));
    // The offer cannot be destroyed inside the click of its own button, so it need only be gone
    // once the waiting events have run.
    test::processReadyEvents();
    EXPECT_EQ(offer, nullptr);
}

TEST(UpdateDialogs, AnswersAndFailuresAreToldInTheirOwnWords)
{
    QList<QUrl> opened;
    Updater updater(packagedBuild(&opened));
    UpdateDialogs dialogs(updater);
    // Joins headline and detail with a bar so that one comparison covers both. A dialog that is no
    // message box gives an empty string, which fails the comparison.
    const auto shownText = [&dialogs] {
        auto *box = qobject_cast<QMessageBox *>(dialogs.dialog());
        return box ? box->text() + u'|' + box->informativeText() : QString();
    };
    Q_EMIT updater.noUpdateFound();
    EXPECT_EQ(shownText(),
        QStringLiteral(
            "Você está usando a versão mais recente.|O Quillbrook 1.0.0 é a versão mais recente disponível."));
    // The earlier message is not closed first: the new one must take its place as the current
    // dialog.
    Q_EMIT updater.checkFailed(QStringLiteral("sem rede"));
    EXPECT_EQ(shownText(), QStringLiteral("Não foi possível procurar atualizações.|sem rede"));
    Q_EMIT updater.installFailed(QStringLiteral("digest"));
    EXPECT_EQ(shownText(), QStringLiteral("Não foi possível instalar a atualização.|digest"));

    // An installed update offers the relaunch only when there is a relauncher.
    Q_EMIT updater.updateInstalled(announcement());
    auto *box = qobject_cast<QMessageBox *>(dialogs.dialog());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->buttons().size(), 1);
    int relaunches = 0;
    dialogs.setRelaunch([&relaunches] { ++relaunches; });
    // Sent again after the relauncher is set, and the box is looked up anew, since the pointer
    // from before belongs to the earlier dialog.
    Q_EMIT updater.updateInstalled(announcement());
    box = qobject_cast<QMessageBox *>(dialogs.dialog());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("O Quillbrook 1.1.0 foi instalado."));
    buttonWithText(*box, QStringLiteral("Reiniciar agora"))->click();
    EXPECT_EQ(relaunches, 1);
}

TEST(UpdateCommands, TheCheckFollowsTheUpdaterAndTheSwitchItsSetting)
{
    QList<QUrl> opened;
    Updater withFeed(packagedBuild(&opened));
    QAction check;
    QAction automatic;
    UpdateCommands::attach(check, automatic, withFeed);
    EXPECT_FALSE(check.isEnabled()); // until the event loop ran
    ASSERT_TRUE(test::waitForPostedCall());
    EXPECT_TRUE(check.isEnabled());
    EXPECT_TRUE(automatic.isEnabled());
    EXPECT_TRUE(automatic.isCheckable());
    EXPECT_FALSE(automatic.isChecked());

    // Triggering a checkable action flips it, here from off to on, and the new state must reach
    // the updater. The next step goes the other way, from the updater to the action.
    automatic.trigger();
    EXPECT_TRUE(withFeed.automaticallyInstallsUpdates());
    withFeed.setAutomaticallyInstallsUpdates(false); // as the settings window would
    EXPECT_FALSE(automatic.isChecked());

    Updater::Configuration none = packagedBuild(&opened);
    // An empty address stands for a build without a feed. Both actions must then stay disabled
    // even after the event loop has run.
    none.feed = QUrl();
    Updater withoutFeed(none);
    QAction check2;
    QAction automatic2;
    UpdateCommands::attach(check2, automatic2, withoutFeed);
    ASSERT_TRUE(test::waitForPostedCall());
    EXPECT_FALSE(check2.isEnabled());
    EXPECT_FALSE(automatic2.isEnabled());
}

TEST(UpdaterControls, TheSettingsWindowsSeeTheUpdaterAndChangeItsSwitch)
{
    QList<QUrl> opened;
    Updater withFeed(packagedBuild(&opened));
    UpdaterControls controls(withFeed);
    int changes = 0;
    QObject::connect(&controls, &UpdateControls::changed, [&changes] { ++changes; });
    EXPECT_TRUE(controls.hasFeed());
    EXPECT_FALSE(controls.canCheckNow()); // until the event loop ran
    ASSERT_TRUE(test::waitForPostedCall());
    EXPECT_TRUE(controls.canCheckNow());
    // Only a lower bound: how many times the change is announced is left open, as long as it is
    // announced.
    EXPECT_GE(changes, 1);

    // The count so far is kept because the start has already announced changes; only a rise after
    // this shows that the switch announces too.
    const int before = changes;
    controls.setAutomaticInstall(true);
    EXPECT_TRUE(withFeed.automaticallyInstallsUpdates());
    EXPECT_TRUE(controls.automaticInstall());
    EXPECT_GT(changes, before);

    Updater::Configuration none = packagedBuild(&opened);
    none.feed = QUrl();
    Updater withoutFeed(none);
    UpdaterControls off(withoutFeed);
    ASSERT_TRUE(test::waitForPostedCall());
    EXPECT_FALSE(off.hasFeed());
    EXPECT_FALSE(off.canCheckNow());
}

TEST(UpdateCommands, TheDefaultBuildsMenuKeepsBothOff)
{
    ApplicationShell shell{{}};
    BrowserWindow *window = shell.openBrowserWindow();
    ASSERT_TRUE(test::waitForPostedCall());
    ASSERT_FALSE(Updater::shared().hasFeed()); // built without a feed
    // These actions are tied to the shared updater, so the check on its feed above comes first:
    // with a feed they could rightly be enabled.
    for (const char *id : {command::checkUpdates, command::automaticUpdates}) {
        SCOPED_TRACE(id);
        QAction *action = window->commands().action(QLatin1String(id));
        ASSERT_NE(action, nullptr);
        EXPECT_FALSE(action->isEnabled());
    }
}
