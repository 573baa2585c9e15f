#include "items/theme_icons.h"
#include "platform/texts/translations.h"
#include "views/window/application_shell.h"
#include "views/window/browser_window.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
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
    qb::installTranslations();
    qb::installIconThemes(QApplication::palette().color(QPalette::Window).lightness() < 128);

    qb::ApplicationShell shell(QCoreApplication::arguments());
    shell.openBrowserWindow();
    return app.exec();
}
