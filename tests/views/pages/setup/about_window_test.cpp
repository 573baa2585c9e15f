/*
 * Checks the texts of the about window and how its controls behave. Two text helpers are tried on
 * fixed input, then a window is driven with a click and a key while its updater changes underneath
 * it. The window goes on following the updater it was given, so each test creates the updater
 * first. The last test goes through the application shell, which keeps one about window and one
 * settings window for repeated requests.
 */
#include "views/pages/setup/about_info.h"
#include "views/pages/setup/about_window.h"
#include "views/pages/setup/update_controls.h"
#include "views/window/application_shell.h"

#include "update_controls_stand_in.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace qb;

TEST(AboutWindow, TheVersionLineShowsTheBuildOnlyWhenThereIsOne)
{
    // Each row is version, build and expected text. An empty version falls back to 1.0, and an
    // empty build drops the parentheses along with the number.
    const std::tuple<const char *, const char *, const char *> rows[] = {
        {"2.3", "57", "Versão 2.3 (57)"},
        {"2.3", "", "Versão 2.3"},
        {"", "57", "Versão 1.0 (57)"},
        {"", "", "Versão 1.0"},
    };
    for (const auto &[version, build, expected] : rows)
        EXPECT_EQ(versionText(QLatin1String(version), QLatin1String(build)), QString::fromUtf8(expected));
}

TEST(AboutWindow, AddressesAreShownWithoutTheirScheme)
{
    EXPECT_EQ(addressText(QUrl(QStringLiteral("https://quillbrook.org"))), QStringLiteral("quillbrook.org"));
    // The slash at the end goes with the scheme, while the path stays.
    EXPECT_EQ(
        addressText(QUrl(QStringLiteral("https://quillbrook.org/equipe/"))), QStringLiteral("quillbrook.org/equipe"));
}

TEST(AboutWindow, ShowsTheBuildsValuesAndFollowsTheUpdater)
{
    test::UpdateControlsStandIn updates;
    AboutWindow window(updates);
    window.show();
    const AboutInfo &info = aboutInfo();
    EXPECT_EQ(window.versionLabel()->text(), versionText(info.shortVersion, info.build));
    EXPECT_TRUE(window.versionLabel()->text().startsWith(QStringLiteral("Versão ")));
    // The expected text is put together at run time because it carries the current year.
    EXPECT_EQ(window.copyrightLabel()->text(),
        QStringLiteral("© %1 %2").arg(QDate::currentDate().year()).arg(info.makerName));
    EXPECT_EQ(window.width(), AboutWindow::fixedWidth);

    EXPECT_FALSE(window.checkButton()->isEnabled());
    // The open window must enable its button on this change alone; it is not rebuilt.
    updates.setCanCheck(true);
    EXPECT_TRUE(window.checkButton()->isEnabled());
    QTest::mouseClick(window.checkButton(), Qt::LeftButton);
    EXPECT_EQ(updates.checks, 1);

    // Escape closes it.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST(AboutWindow, WithoutAnUpdateFeedNothingCanBeChecked)
{
    NoUpdateFeed none;
    AboutWindow window(none);
    EXPECT_FALSE(window.checkButton()->isEnabled());
}

TEST(AboutWindow, ASecondRequestRaisesTheSameWindow)
{
    ApplicationShell shell{{}};
    shell.showAbout();
    QWidget *first = shell.aboutWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Sobre o Quillbrook"));
    shell.showAbout();
    // The same pointer means the second request reused the window instead of making another.
    EXPECT_EQ(shell.aboutWindow(), first);

    shell.showSettings();
    QWidget *settings = shell.settingsWindow();
    shell.showSettings();
    EXPECT_EQ(shell.settingsWindow(), settings);
}
