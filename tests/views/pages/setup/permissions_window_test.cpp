// The permissions window over a real PermissionsManager: the real disk-access probe on
// the private home trash, and Linux's automation, which is always granted.
#include "model/permissions_manager.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/interface_language.h"
#include "platform/texts/translations.h"
#include "platform/trash/trash_location.h"
#include "support/wait.h"
#include "views/pages/setup/permission_row.h"
#include "views/pages/setup/permissions_window.h"
#include "views/widgets/activity_spinner.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace qb;

namespace {

UserDefaults &defaults()
{
    return UserDefaults::shared();
}

// The buttons of a row that the user can see.
QStringList shownButtons(const PermissionRow *row, const QWidget &window)
{
    QStringList texts;
    for (const QPushButton *button : row->findChildren<QPushButton *>()) {
        if (button->isVisibleTo(&window))
            texts.append(button->text());
    }
    return texts;
}

void blockHomeTrash()
{
    QDir().mkpath(homeTrashFolder().parent().toString());
    QFile blocker(homeTrashFolder().toString());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
}

// The labels the user can see that do not get the room their text needs inside the
// window: a wrapped one less than its height for the width it got, any other less
// than its whole size hint.
QStringList cutLabels(const QWidget &window)
{
    QStringList cut;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty())
            continue;
        const bool tooSmall = label->wordWrap()
            ? label->height() < label->heightForWidth(label->width())
            : label->width() < label->sizeHint().width() || label->height() < label->sizeHint().height();
        const QRect onWindow(label->mapTo(&window, QPoint(0, 0)), label->size());
        if (tooSmall || !window.rect().contains(onWindow))
            cut.append(label->text());
    }
    return cut;
}

// The window settles on a layout where no label is cut.
void expectNoLabelCut(const QWidget &window)
{
    EXPECT_TRUE(test::waitUntil([&] { return cutLabels(window).isEmpty(); }))
        << cutLabels(window).join(QLatin1Char('\n')).toStdString();
}

} // namespace

namespace qb {
inline void PrintTo(const SupportedLanguage &language, std::ostream *out)
{
    *out << language.code;
}
} // namespace qb

// Each language in its own run: the translation is installed once per process.
class PermissionsWindowLayout : public testing::TestWithParam<SupportedLanguage> { };

TEST_P(PermissionsWindowLayout, NoTextIsCutWithOrWithoutTheDiskHelp)
{
    setLanguage(QString::fromLatin1(GetParam().code));
    installTranslations();
    ASSERT_EQ(currentLanguage(), QString::fromLatin1(GetParam().code)) << "the build lacks this translation";
    blockHomeTrash();
    PermissionsManager manager;
    manager.setPollInterval(20);
    PermissionsWindow window(manager);
    window.show();
    ASSERT_TRUE(test::waitUntil([&] { return window.diskRow()->status() == PermissionStatus::denied; }));
    {
        SCOPED_TRACE("disk denied");
        expectNoLabelCut(window);
    }
    // The help under the disk row makes the window taller, and the window shrinks
    // again once the help goes.
    const int withoutHelp = window.height();
    manager.setOpenedDiskSettings(true);
    {
        SCOPED_TRACE("disk help shown");
        EXPECT_TRUE(test::waitUntil([&] { return window.height() > withoutHelp; }));
        expectNoLabelCut(window);
    }
    const int withHelp = window.height();
    ASSERT_TRUE(QFile::remove(homeTrashFolder().toString()));
    ASSERT_TRUE(test::waitUntil([&] { return manager.fullDiskAccess() == PermissionStatus::granted; }));
    {
        SCOPED_TRACE("all granted");
        EXPECT_TRUE(test::waitUntil([&] { return window.height() < withHelp; }));
        expectNoLabelCut(window);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PermissionsWindowLayout,
    testing::ValuesIn(supportedLanguages.begin(), supportedLanguages.end()),
    [](const testing::TestParamInfo<SupportedLanguage> &language) {
        std::string name = language.param.code;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(PermissionsWindow, OnLinuxEverythingIsGrantedAndThereIsOnlyConcluir)
{
    PermissionsManager manager;
    PermissionsWindow window(manager);
    window.show();
    EXPECT_TRUE(manager.isMonitoring());
    ASSERT_TRUE(test::waitUntil([&] { return manager.allGranted(); }));
    for (const PermissionRow *row : {window.diskRow(), window.fileManagerRow(), window.terminalRow()}) {
        EXPECT_EQ(row->status(), PermissionStatus::granted);
        EXPECT_EQ(row->badgeText(), QStringLiteral("Permitido"));
        EXPECT_EQ(shownButtons(row, window), QStringList());
    }
    EXPECT_EQ(window.primaryButton()->text(), QStringLiteral("Concluir"));
    EXPECT_TRUE(window.primaryButton()->isDefault());
    EXPECT_FALSE(window.spinner()->isVisible());

    // Return presses the default button: the onboarding is done and the window goes.
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(defaults().boolean(PermissionsWindow::onboardingDoneKey), true);
    EXPECT_FALSE(manager.isMonitoring());
}

TEST(PermissionsWindow, ClosingCountsAsDoneAndNeverShowIsStored)
{
    PermissionsManager manager;
    PermissionsWindow window(manager);
    window.show();
    window.neverShowToggle()->click();
    EXPECT_EQ(defaults().boolean(PermissionsWindow::neverShowKey), true);
    EXPECT_TRUE(window.isVisible()); // the check box closes nothing
    window.close();
    EXPECT_EQ(defaults().boolean(PermissionsWindow::onboardingDoneKey), true);
    EXPECT_FALSE(manager.isMonitoring());

    // Opened again, it polls again and shows the stored check box.
    PermissionsWindow again(manager);
    again.show();
    EXPECT_TRUE(manager.isMonitoring());
    EXPECT_TRUE(again.neverShowToggle()->isChecked());
    again.skipButton()->click();
    EXPECT_FALSE(again.isVisible());
    EXPECT_FALSE(manager.isMonitoring());
}

TEST(PermissionsWindow, WithoutDiskAccessTheRowShowsTheTrashFolderAndTheHelpFollows)
{
    blockHomeTrash();
    PermissionsManager manager;
    manager.setPollInterval(20);
    PermissionsWindow window(manager);
    window.show();
    ASSERT_TRUE(test::waitUntil([&] { return manager.finder() == PermissionStatus::granted; }));
    EXPECT_EQ(window.diskRow()->status(), PermissionStatus::denied);
    EXPECT_EQ(window.diskRow()->badgeText(), QStringLiteral("Negado"));
    EXPECT_EQ(shownButtons(window.diskRow(), window), QStringList{QStringLiteral("Mostrar a pasta da Lixeira")});
    EXPECT_EQ(window.primaryButton()->text(), QStringLiteral("Permitir tudo"));
    EXPECT_FALSE(window.diskHelp()->isVisible());

    // Once the user was sent to the folder, the help shows how to go on.
    manager.setOpenedDiskSettings(true);
    EXPECT_TRUE(window.diskHelp()->isVisible());
    EXPECT_TRUE(shownButtons(window.diskRow(), window).contains(QStringLiteral("Já corrigi — reabrir o Quillbrook")));

    // Put right: the polling finds access, and the help goes though it was opened.
    ASSERT_TRUE(QFile::remove(homeTrashFolder().toString()));
    ASSERT_TRUE(test::waitUntil([&] { return manager.fullDiskAccess() == PermissionStatus::granted; }));
    EXPECT_TRUE(manager.openedDiskSettings());
    EXPECT_FALSE(window.diskHelp()->isVisible());
    EXPECT_EQ(shownButtons(window.diskRow(), window), QStringList());
    EXPECT_EQ(window.primaryButton()->text(), QStringLiteral("Concluir"));
}

TEST(PermissionsWindow, AStatusNotKnownYetOffersARequestThatIsDisabledWhileOneRuns)
{
    PermissionsManager manager; // not refreshed: every status unknown
    PermissionsWindow window(manager);
    EXPECT_EQ(window.fileManagerRow()->badgeText(), QStringLiteral("Verificando…"));
    EXPECT_EQ(shownButtons(window.fileManagerRow(), window), QStringList{QStringLiteral("Permitir")});
    EXPECT_EQ(shownButtons(window.terminalRow(), window), QStringList{QStringLiteral("Permitir")});

    const auto requestButton = [&](const PermissionRow *row) { return row->findChildren<QPushButton *>().value(0); };
    requestButton(window.fileManagerRow())->click();
    ASSERT_TRUE(manager.requesting());
    EXPECT_FALSE(requestButton(window.fileManagerRow())->isEnabled());
    EXPECT_FALSE(requestButton(window.terminalRow())->isEnabled());
    EXPECT_FALSE(window.primaryButton()->isEnabled());
    EXPECT_TRUE(window.spinner()->isVisibleTo(&window));
    EXPECT_TRUE(window.skipButton()->isEnabled());
    EXPECT_TRUE(window.neverShowToggle()->isEnabled());

    ASSERT_TRUE(test::waitUntil([&] { return !manager.requesting(); }));
    EXPECT_EQ(window.fileManagerRow()->status(), PermissionStatus::granted);
    EXPECT_EQ(shownButtons(window.fileManagerRow(), window), QStringList());
    EXPECT_EQ(shownButtons(window.terminalRow(), window), QStringList{QStringLiteral("Permitir")});
    EXPECT_TRUE(window.primaryButton()->isEnabled());
    EXPECT_FALSE(window.spinner()->isVisibleTo(&window));
}
