#include "items/theme_icons.h"
#include "platform/fs/detached_work.h"
#include "platform/settings/user_defaults.h"
#include "platform/system/free_heap.h"
#include "platform/texts/translations.h"
#include "updates/updater.h"
#include "views/widgets/application_style.h"
#include "views/window/application_shell.h"
#include "views/window/browser_window.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

int runApplication(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("Quillbrook needs a graphical session: no display was found "
                   "(DISPLAY and WAYLAND_DISPLAY are not set).\n",
            stderr);
        return EXIT_FAILURE;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillbrook"));
    QApplication::setOrganizationName(QStringLiteral("Quillbrook"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLBROOK_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("quillbrook"));
    QApplication::setStyle(new qb::ApplicationStyle);
    qb::installTranslations();
    qb::installIconThemes(QApplication::palette().color(QPalette::Window).lightness() < 128);

    // Checks at start and every hour, when this build has a feed at all.
    qb::Updater::shared().startSchedule();
    qb::ApplicationShell shell(QCoreApplication::arguments());
    qb::BrowserWindow *window = shell.openBrowserWindow();
    // What went wrong with the settings file is said once, when nothing else is running.
    const auto sayDefaultsNotice = [window] {
        qb::UserDefaults &defaults = qb::UserDefaults::shared();
        const QString notice = defaults.notice();
        if (notice.isEmpty())
            return;
        defaults.clearNotice();
        QMessageBox::warning(window, QStringLiteral("Quillbrook"), notice);
    };
    QObject::connect(
        &qb::UserDefaults::shared(), &qb::UserDefaults::noticeChanged, window, sayDefaultsNotice, Qt::QueuedConnection);
    QTimer::singleShot(0, window, sayDefaultsNotice);
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    qb::returnLargeFreedBlocks();
    const int status = runApplication(argc, argv);
    // Quitting never waits for a worker, which may be held by a mount that does not
    // answer or be just finishing its work: while one runs, the process leaves without
    // destroying the shared objects it may still use.
    if (qb::detachedWorkRunning()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
