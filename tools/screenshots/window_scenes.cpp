/*
 * Opens real browser windows from one ApplicationShell and saves them in four states: plain,
 * copying, asking about a name clash, and dark. The first three share a window and depend on their
 * order, since the finished copy is what makes the second transfer clash. Transfers advance while
 * this thread pumps events, so each wait is a loop with a deadline that can't hang the run. The
 * dark window comes last and puts the application's palette and icons back.
 */
#include "scene_groups.h"
#include "scene_support.h"

#include "model/explorer_model.h"
#include "model/tabs_model.h"
#include "operations/file_job.h"
#include "operations/file_operations.h"
#include "items/theme_icons.h"
#include "views/window/application_shell.h"
#include "views/window/browser_window.h"
#include "views/window/explorer_view.h"
#include "views/window/job_overlay.h"
#include "views/window/tab_dialogs.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMessageBox>

namespace qb::scenes {

// Whole browser windows: two tabs, a copy under way, a name question, light and dark.
bool takeWindowScenes(const QString &root, const QString &output)
{
    bool ok = true;
    ApplicationShell shell({});
    {
        BrowserWindow *window = shell.openBrowserWindow();
        showTwoTabs(*window, root);
        ok = saveScreenArea(*window, output, "window-two-tabs") && ok;

        // A copy under way: the first file arrives, the second is held open by a file
        // lease until the picture is taken, so the card shows at a known point
        // whatever the speed of the disk.
        const QString big = root + "/Filme grande.mkv";
        const QString held = root + "/Trilha sonora.flac";
        // Sizes set how far the card has got: 48 << 20 is 50331648 bytes, and with the 16 MiB of
        // the held file the total is 64 MiB, so the picture shows the copy three quarters done.
        writeFile(QFile::encodeName(big), QByteArray(48 << 20, 'q'));
        writeFile(QFile::encodeName(held), QByteArray(16 << 20, 'w'));
        QDir().mkpath(root + "/Cópias");
        {
            // Taken before the transfer starts, and kept in its own block so that it ends right
            // after the picture and the copy can go on.
            const HeldOpen hold(QFile::encodeName(held));
            FileOperations::shared().transfer({pathOf(big), pathOf(held)}, pathOf(root + "/Cópias"), false,
                window->tabs().selected()->id(), nullptr, {});
            QDeadlineTimer limit(20000);
            const auto cardShown = [&] {
                for (JobCard *card : window->jobOverlay().cards()) {
                    if (card->job() && card->job()->isVisible() && card->job()->completedBytes() >= (48 << 20))
                        return true;
                }
                return false;
            };
            while (!limit.hasExpired() && !cardShown())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            // The loop may also have ended at its deadline, so the card is checked again. A hold
            // that is no longer in force means the copy may have moved past the known point, and
            // no picture is taken.
            ok = hold.isHeld() && cardShown() && saveScreenArea(*window, output, "window-job-overlay") && ok;
        }
        // The copy must be complete before the same file is sent again, or there would be no
        // settled name to clash with.
        QDeadlineTimer done(30000);
        while (!done.hasExpired() && !FileOperations::shared().jobs().isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

        // The same name again: the question of the selected tab.
        FileOperations::shared().transfer(
            {pathOf(big)}, pathOf(root + "/Cópias"), false, window->tabs().selected()->id(), nullptr, {});
        QDeadlineTimer asked(10000);
        while (!asked.hasExpired() && !window->tabView()->dialogs().conflictDialog())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ok = saveScreenArea(*window, output, "window-conflict") && ok;
        if (QMessageBox *dialog = window->tabView()->dialogs().conflictDialog())
            dialog->reject();
        window->close();
        QCoreApplication::processEvents();
    }
    {
        // Palette and icon themes belong to the whole application: they change before the window
        // is built, and the saved palette is restored for whatever runs next.
        const QPalette light = QApplication::palette();
        QApplication::setPalette(darkPalette());
        installIconThemes(true);
        BrowserWindow *window = shell.openBrowserWindow();
        showTwoTabs(*window, root);
        ok = saveScreenArea(*window, output, "window-dark") && ok;
        window->close();
        QApplication::setPalette(light);
        installIconThemes(false);
    }
    return ok;
}

} // namespace qb::scenes
