#include "platform/texts/translations.h"

#include <QApplication>
#include <QMainWindow>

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
    qb::installTranslations();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quillbrook"));
    window.resize(1180, 720);
    window.show();
    return app.exec();
}
