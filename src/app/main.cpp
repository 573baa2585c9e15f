#include "items/theme_icons.h"
#include "model/explorer_model.h"
#include "platform/desktop/user_folders.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/translations.h"
#include "views/files/file_browser_view.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

// Until the window shell exists: one browser view on the folder given on the command
// line (the home folder without one).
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
    qb::installIconThemes(QApplication::palette().color(QPalette::Window).lightness() < 128);

    // The argument's bytes as they are: a folder name need not be UTF-8.
    const qb::FilePath start = argc > 1 ? qb::FilePath(QByteArray(argv[1])).standardized() : qb::homeFolder();
    qb::ExplorerModel model(start);

    QMainWindow window;
    auto *browser = new qb::FileBrowserView(model, &window);
    window.setCentralWidget(browser);
    window.setWindowTitle(model.tabTitle());
    QObject::connect(&model, &qb::ExplorerModel::currentURLChanged, &window,
        [&] { window.setWindowTitle(model.tabTitle()); });
    QObject::connect(&model, &qb::ExplorerModel::alertMessageChanged, &window, [&] {
        if (const std::optional<QString> message = model.alertMessage()) {
            model.setAlertMessage(std::nullopt);
            QMessageBox::warning(&window, QStringLiteral("Quillbrook"), *message);
        }
    });
    // What went wrong with the settings file is said once, when nothing else is running.
    const auto sayDefaultsNotice = [&window] {
        qb::UserDefaults &defaults = qb::UserDefaults::shared();
        const QString notice = defaults.notice();
        if (notice.isEmpty())
            return;
        defaults.clearNotice();
        QMessageBox::warning(&window, QStringLiteral("Quillbrook"), notice);
    };
    QObject::connect(&qb::UserDefaults::shared(), &qb::UserDefaults::noticeChanged, &window, sayDefaultsNotice,
        Qt::QueuedConnection);
    QTimer::singleShot(0, &window, sayDefaultsNotice);
    window.resize(1180, 720);
    window.show();
    browser->setFocus();
    return app.exec();
}
