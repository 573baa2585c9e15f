// The settings window on real settings, the real recent-files model and the real
// disk-access probe.
#include "desk/recent_files.h"
#include "model/permissions_manager.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/interface_language.h"
#include "platform/texts/texts.h"
#include "platform/texts/translations.h"
#include "platform/trash/trash_location.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/pages/setup/general_settings_pane.h"
#include "views/pages/setup/permission_settings_pane.h"
#include "views/pages/setup/settings_dialog.h"
#include "views/pages/setup/update_controls.h"
#include "views/pages/setup/update_settings_pane.h"

#include "update_controls_stand_in.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace qb;

namespace {

// The process-wide store whose keys the dialog's controls follow. The tests use it to read what a
// control wrote, and to write a value without going through the dialog.
UserDefaults &defaults()
{
    return UserDefaults::shared();
}

// Picks the entry of `picker` that shows `text`, as the user would.
void pick(QComboBox *picker, const QString &text)
{
    const int index = picker->findText(text);
    // A failed assertion leaves this helper but not the test that called it. The index must be
    // checked here, since -1 would clear the selection instead of picking an entry.
    ASSERT_GE(index, 0) << text.toStdString();
    picker->setCurrentIndex(index);
    // QComboBox emits activated for a user's choice, not for setCurrentIndex, so the signal is
    // sent by hand. Without it, code that listens for activated would miss the pick.
    Q_EMIT picker->activated(index);
}

// Lists the texts in row order. A separator is a row too and gives an empty text.
QStringList entries(const QComboBox *picker)
{
    QStringList texts;
    for (int i = 0; i < picker->count(); ++i)
        texts.append(picker->itemText(i));
    return texts;
}

} // namespace

// Relies on none of the keys being stored yet, since each control is compared with its default.
TEST(SettingsDialog, AFreshInstallationShowsTheDefaults)
{
    NoUpdateFeed updates;
    SettingsDialog dialog(updates, {});
    EXPECT_EQ(dialog.size(), QSize(SettingsDialog::fixedWidth, SettingsDialog::fixedHeight));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Configurações"));
    ASSERT_EQ(dialog.tabs()->count(), 3);
    EXPECT_EQ(dialog.tabs()->tabText(0), QStringLiteral("Geral"));
    EXPECT_EQ(dialog.tabs()->tabText(1), QStringLiteral("Atualizações"));
    EXPECT_EQ(dialog.tabs()->tabText(2), QStringLiteral("Permissões"));

    const GeneralSettingsPane &general = *dialog.general();
    EXPECT_EQ(general.languagePicker()->currentIndex(), 0);
    // The automatic entry names the language it stands for, so the expected text is made from the
    // system language of the machine that runs the test.
    EXPECT_EQ(general.languagePicker()->currentText(),
        QStringLiteral("Automático — ") + languageDisplayName(systemLanguage()));
    EXPECT_EQ(general.startPagePicker()->currentText(), QStringLiteral("Mesa de trabalho"));
    EXPECT_EQ(general.viewModePicker()->currentText(), QStringLiteral("Detalhes"));
    EXPECT_FALSE(general.showHiddenToggle()->isChecked());
    EXPECT_TRUE(general.openMediaToggle()->isChecked());
    EXPECT_FALSE(general.confirmTrashToggle()->isChecked());
    EXPECT_TRUE(general.showRecentsToggle()->isChecked());
    // The dialog is not shown in this test, and isVisible would be false for every child. isHidden
    // tells whether the label itself was hidden.
    EXPECT_TRUE(general.relaunchNotice()->isHidden());
    EXPECT_TRUE(general.clearedLabel()->isHidden());
    EXPECT_EQ(
        entries(general.startPagePicker()), (QStringList{"Mesa de trabalho", "Pasta pessoal", "Última pasta aberta"}));
}

TEST(SettingsDialog, TheChooserListsAutomaticAndTheOfferedLanguagesByTheirOwnNames)
{
    NoUpdateFeed updates;
    SettingsDialog dialog(updates, {});
    const QComboBox *picker = dialog.general()->languagePicker();
    // Row 0 is the automatic entry and row 1 has no text, so the languages start at row 2.
    QStringList expected{QStringLiteral("Automático — ") + languageDisplayName(systemLanguage()), QString()};
    // Two empty codes fill the places of the first two rows, which keeps `codes` in step with the
    // rows: the first offered language is at index 2 in both.
    QStringList codes{QString(), QString()};
    for (const SupportedLanguage &language : supportedLanguages) {
        const QString code = QLatin1String(language.code);
        // A language whose translation this build lacks could not be shown after a
        // relaunch: it is left out.
        if (!availableLanguages().contains(code))
            continue;
        expected.append(QString::fromUtf8(language.nativeName));
        codes.append(code);
    }
    EXPECT_EQ(entries(picker), expected);
    // Starts at 2 because the first two rows stand for no language code.
    for (int i = 2; i < picker->count(); ++i)
        EXPECT_EQ(picker->itemData(i).toString(), codes.at(i));
    // These two names must be offered whatever else the build contains; a list compared with
    // itself as built above would not show that they are missing.
    EXPECT_TRUE(expected.contains(QStringLiteral("English")));
    EXPECT_TRUE(expected.contains(QStringLiteral("Português (Brasil)")));
}

TEST(SettingsDialog, PickingALanguageStoresItForTheNextStartAndSaysSo)
{
    // Fixes the running language first, so that picking English below is a real change and the
    // texts have a known language to stay in.
    setLanguage(QStringLiteral("pt-BR"));
    installTranslations();
    NoUpdateFeed updates;
    SettingsDialog dialog(updates, {});
    dialog.show();
    GeneralSettingsPane &general = *dialog.general();
    EXPECT_EQ(general.languagePicker()->currentText(), QStringLiteral("Português (Brasil)"));

    pick(general.languagePicker(), QStringLiteral("English"));
    // One pick writes two keys: the chosen language as a string and the language list with that
    // one entry.
    EXPECT_EQ(defaults().string(chosenLanguageKey), QStringLiteral("en"));
    EXPECT_EQ(defaults().stringList(languagesKey), QStringList{QStringLiteral("en")});
    EXPECT_TRUE(general.relaunchNotice()->isVisible());
    // The running program keeps its language and its texts, while startUpLanguage already answers
    // with the new choice. The two differ until the next start.
    EXPECT_EQ(currentLanguage(), QStringLiteral("pt-BR"));
    EXPECT_EQ(Quillbrook::tr("Geral"), QStringLiteral("Geral"));
    EXPECT_EQ(startUpLanguage(), QStringLiteral("en"));

    // Automatic removes the choice rather than storing an empty one; the notice stays.
    pick(general.languagePicker(), general.languagePicker()->itemText(0));
    EXPECT_FALSE(defaults().contains(chosenLanguageKey));
    EXPECT_FALSE(defaults().contains(languagesKey));
    EXPECT_TRUE(general.relaunchNotice()->isVisible());

    // A new window starts without the notice.
    SettingsDialog again(updates, {});
    // The first dialog still shows its notice, so the notice belongs to a window and is not
    // derived from the stored settings.
    EXPECT_TRUE(again.general()->relaunchNotice()->isHidden());
    EXPECT_EQ(again.general()->languagePicker()->currentIndex(), 0);
}

TEST(SettingsDialog, AStoredLanguageOutsideTheListSelectsNothing)
{
    // Stored before the dialog is made, because the picker has to cope with this value while it is
    // being filled. A code without a row gives index -1, Qt's value for no selection.
    defaults().setString(chosenLanguageKey, QStringLiteral("tlh"));
    NoUpdateFeed updates;
    SettingsDialog dialog(updates, {});
    EXPECT_EQ(dialog.general()->languagePicker()->currentIndex(), -1);
}

TEST(SettingsDialog, AFailedRelaunchKeepsTheProgramOpenAndSaysWhy)
{
    test::TestDir dir;
    // Nothing creates "gone" in the test's directory, so starting it must fail. The path is set on
    // the shared manager because the dialog is not given a manager of its own.
    PermissionsManager::shared().setRelaunchProgram((dir / "gone").toString());
    NoUpdateFeed updates;
    SettingsDialog dialog(updates, {});
    dialog.show();
    // Choosing a language brings up the notice that holds the relaunch button clicked below.
    dialog.general()->selectLanguage(QStringLiteral("en"));
    auto *relaunch = dialog.general()->relaunchNotice()->findChild<QPushButton *>();
    ASSERT_NE(relaunch, nullptr);
    EXPECT_EQ(relaunch->text(), QStringLiteral("Reabrir agora"));

    bool quit = false;
    // Records whether the application begins to quit, which must not happen when the new program
    // could not be started.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&quit] { quit = true; });
    QTest::mouseClick(relaunch, Qt::LeftButton);
    QMessageBox *notice = nullptr;
    // The message box is looked up again on each round, since it may be created only after the
    // click has returned. It is found by its object name among the dialog's children.
    ASSERT_TRUE(test::waitUntil([&] {
        notice = dialog.findChild<QMessageBox *>(QStringLiteral("setupNotice"));
        return notice && notice->isVisible();
    }));
    EXPECT_EQ(notice->text(), QStringLiteral("O Quillbrook não pôde ser reaberto e continua aberto."));
    EXPECT_TRUE(notice->informativeText().contains(QStringLiteral("gone"))) << notice->informativeText().toStdString();
    // Lets a call that was posted to the event loop run first. Without this wait, a quit still in
    // the queue would go unnoticed by the check of `quit`.
    ASSERT_TRUE(test::waitForPostedCall());
    EXPECT_FALSE(quit);
    EXPECT_TRUE(dialog.isVisible());
}

TEST(SettingsDialog, PickersAndTogglesWriteAtOnceAndFollowTheirKeys)
{
    NoUpdateFeed updates;
    SettingsDialog dialog(updates, {});
    GeneralSettingsPane &general = *dialog.general();
    // The store gets a fixed identifier and not the shown text: picking "Pasta pessoal" writes
    // "homeFolder". Stored values thus do not depend on the interface language.
    pick(general.startPagePicker(), QStringLiteral("Pasta pessoal"));
    EXPECT_EQ(defaults().string(QStringLiteral("startPage")), QStringLiteral("homeFolder"));
    pick(general.viewModePicker(), general.viewModePicker()->itemText(2));
    EXPECT_EQ(defaults().string(QStringLiteral("defaultViewMode")), QStringLiteral("largeIcons"));
    // A click flips the default, so the expected values differ: hidden files and the trash
    // question go from false to true, opening media in the viewer from true to false.
    general.showHiddenToggle()->click();
    general.openMediaToggle()->click();
    general.confirmTrashToggle()->click();
    EXPECT_EQ(defaults().boolean(QStringLiteral("showHiddenByDefault")), true);
    EXPECT_EQ(defaults().boolean(QStringLiteral("openMediaInViewer")), false);
    EXPECT_EQ(defaults().boolean(QStringLiteral("confirmTrash")), true);

    // Written elsewhere (another window, another instance): shown at once.
    defaults().setString(QStringLiteral("startPage"), QStringLiteral("lastFolder"));
    defaults().setBool(QStringLiteral("showHiddenByDefault"), false);
    // No event loop runs between the write and this check, so the controls must follow a changed
    // key within the call that writes it.
    EXPECT_EQ(general.startPagePicker()->currentText(), QStringLiteral("Última pasta aberta"));
    EXPECT_FALSE(general.showHiddenToggle()->isChecked());
    // A value that is none of the entries selects none until one is picked.
    defaults().setString(QStringLiteral("defaultViewMode"), QStringLiteral("columns"));
    // The unknown value clears the selection of a picker that showed "largeIcons" a moment ago;
    // the old entry must not stay selected.
    EXPECT_EQ(general.viewModePicker()->currentIndex(), -1);
    pick(general.viewModePicker(), QStringLiteral("Detalhes"));
    EXPECT_EQ(defaults().string(QStringLiteral("defaultViewMode")), QStringLiteral("details"));
}

TEST(SettingsDialog, RecentsOffThenOnHoldAQueryAgainAndClearingSaysCleared)
{
    // The desktop's list of recent files lives here; its folder must exist for a query.
    ASSERT_TRUE(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));
    NoUpdateFeed updates;
    SettingsDialog dialog(updates, {});
    GeneralSettingsPane &general = *dialog.general();
    RecentFiles &recents = RecentFiles::shared();
    // A precondition: with no viewer counted, the query checked below depends on the switch alone.
    ASSERT_EQ(recents.viewers(), 0); // no desk page open

    // The switch starts on, so the first click turns it off and drops the query, and the second
    // brings both back.
    general.showRecentsToggle()->click();
    EXPECT_EQ(defaults().boolean(QStringLiteral("showRecents")), false);
    EXPECT_FALSE(recents.hasQuery());
    general.showRecentsToggle()->click();
    EXPECT_EQ(defaults().boolean(QStringLiteral("showRecents")), true);
    EXPECT_TRUE(recents.hasQuery());
    // On again with a query held: the list is rebuilt, the query kept.
    const quint64 generation = recents.queryGeneration();
    // Calls the setter directly because another click would turn the switch off. An unchanged
    // generation shows that the query was not started anew.
    general.setShowRecents(true);
    EXPECT_EQ(recents.queryGeneration(), generation);

    test::TestDir dir;
    recents.record(dir.createFile("opened.txt"));
    // Makes sure there is something to clear, or the empty history after the press would prove
    // nothing.
    ASSERT_FALSE(recents.history().isEmpty());
    // The second press meets a history that is already empty. It must leave the same state: the
    // history empty, the time of clearing stored and the label shown.
    for (int press = 0; press < 2; ++press) {
        QTest::mouseClick(general.clearRecentsButton(), Qt::LeftButton);
        EXPECT_TRUE(recents.history().isEmpty());
        EXPECT_TRUE(defaults().contains(QStringLiteral("recentsClearedAt")));
        EXPECT_FALSE(general.clearedLabel()->isHidden());
    }
}

TEST(SettingsDialog, TheUpdatesPaneFollowsTheUpdater)
{
    NoUpdateFeed none;
    // Without a feed both controls are disabled, and the caption says why.
    SettingsDialog withoutFeed(none, {});
    const UpdateSettingsPane &off = *withoutFeed.updates();
    EXPECT_FALSE(off.automaticToggle()->isEnabled());
    EXPECT_FALSE(off.checkButton()->isEnabled());
    EXPECT_EQ(off.caption()->text(), QStringLiteral("Esta versão do Quillbrook não procura atualizações."));

    test::UpdateControlsStandIn updates;
    SettingsDialog dialog(updates, {});
    const UpdateSettingsPane &pane = *dialog.updates();
    EXPECT_TRUE(pane.caption()->text().startsWith(QStringLiteral("O Quillbrook procura versões novas")));
    EXPECT_TRUE(pane.automaticToggle()->isEnabled());
    EXPECT_TRUE(pane.automaticToggle()->isChecked());
    // No check before the updater said one can start.
    EXPECT_FALSE(pane.checkButton()->isEnabled());
    // The pane already exists, so the button must follow the updater's change without being made
    // again.
    updates.setCanCheck(true);
    EXPECT_TRUE(pane.checkButton()->isEnabled());
    pane.checkButton()->click();
    EXPECT_EQ(updates.checks, 1);
    pane.automaticToggle()->click();
    EXPECT_FALSE(updates.automaticInstall());
}

TEST(SettingsDialog, DiskAccessIsProbedWhenMadeAndOnRecheckOnly)
{
    // A plain file where the home trash belongs: it can be neither made nor listed.
    QDir().mkpath(homeTrashFolder().parent().toString());
    QFile blocker(homeTrashFolder().toString());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // The file stays on disk after closing, and its presence alone is what blocks the folder.
    blocker.close();

    bool assistantOpened = false;
    NoUpdateFeed updates;
    // The second argument is the callback for opening the assistant. The other tests pass an empty
    // one because they do not press that button.
    SettingsDialog dialog(updates, [&] { assistantOpened = true; });
    PermissionSettingsPane &pane = *dialog.permissions();
    EXPECT_FALSE(pane.fullDiskAccess());
    EXPECT_EQ(pane.statusText()->text(), QStringLiteral("Desativado"));

    ASSERT_TRUE(QFile::remove(homeTrashFolder().toString()));
    // The obstacle is gone, yet the text still gives the earlier result: the pane does not look
    // again by itself. The recheck button below runs the probe again and updates the status.
    EXPECT_EQ(pane.statusText()->text(), QStringLiteral("Desativado"));
    pane.recheckButton()->click();
    EXPECT_TRUE(pane.fullDiskAccess());
    EXPECT_EQ(pane.statusText()->text(), QStringLiteral("Ativado"));

    pane.assistantButton()->click();
    EXPECT_TRUE(assistantOpened);
}
