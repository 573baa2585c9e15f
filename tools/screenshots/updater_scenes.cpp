/*
 * Pictures the update dialogs and the move offer with no real check or install behind them. An
 * Updater gets a made-up configuration, its signals are emitted by hand, and the UpdateDialogs
 * built on it are expected to answer each with a dialog, which is saved and closed before the next
 * signal. The move offer is modal, so a timer started beforehand saves and closes it from within
 * its own loop. The scene succeeds only if every picture was saved.
 */
#include "scene_groups.h"
#include "scene_support.h"

#include "updates/updater.h"
#include "views/window/move_offer.h"
#include "views/window/update_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTimer>

namespace qb::scenes {

namespace {

// Saves the dialog the updater's dialogs show after `tell`, then closes it.
bool saveUpdateDialog(
    UpdateDialogs &dialogs, const QString &output, const QString &name, const std::function<void()> &tell)
{
    tell();
    QDialog *dialog = dialogs.dialog();
    // Nothing waits here, so the dialog has to exist by the time tell returns; a signal that
    // brings up none fails its picture.
    if (!dialog)
        return false;
    dialog->move(40, 40);
    const bool saved = saveScreenArea(*dialog, output, name);
    dialog->close();
    settle(100);
    return saved;
}

} // namespace

bool takeUpdaterScenes(const QString &root, const QString &output)
{
    Updater::Configuration configuration;
    configuration.feed = QUrl(QStringLiteral("https://updates.invalid/feed.json")); // never asked here
    configuration.version = QStringLiteral("1.4.2");
    configuration.appImage = pathOf(root + QStringLiteral("/Quillbrook.AppImage"));
    configuration.openPage = [](const QUrl &) { return std::optional<QString>(); };
    Updater updater(configuration);
    UpdateDialogs dialogs(updater);
    dialogs.setRelaunch([] {});

    UpdateInfo update;
    update.version = QStringLiteral("1.5.0");
    update.notes = QStringLiteral("Novidades do Quillbrook 1.5.0\n\n"
                                  "• O monitor do sistema mostra a pressão de memória.\n"
                                  "• A análise de disco lembra a última pasta aberta.\n"
                                  "• Renomear em lote aceita expressões regulares com grupos.\n\n"
                                  "Correções\n\n"
                                  "• Arquivos com nomes que não são UTF-8 voltam da Lixeira com o nome certo.\n"
                                  "• A barra de endereço não perde o foco ao trocar de aba.");

    bool ok = true;
    // The call stands to the left of ok, here and below, so one failed picture doesn't
    // short-circuit the ones after it.
    ok = saveUpdateDialog(dialogs, output, QStringLiteral("update-found"), [&] {
        Q_EMIT updater.updateFound(update, true);
    }) && ok;
    ok =
        saveUpdateDialog(dialogs, output, QStringLiteral("update-none"), [&] { Q_EMIT updater.noUpdateFound(); }) && ok;
    ok = saveUpdateDialog(dialogs, output, QStringLiteral("update-check-failed"), [&] {
        Q_EMIT updater.checkFailed(QStringLiteral("O servidor de atualizações respondeu com o código 503."));
    }) && ok;
    ok = saveUpdateDialog(dialogs, output, QStringLiteral("update-installed"), [&] {
        Q_EMIT updater.updateInstalled(update);
    }) && ok;

    // The move offer as it comes at start-up, from a self-contained file in Downloads.
    const QString running = root + QStringLiteral("/Quillbrook-1.5.0.AppImage");
    writeFile(QFile::encodeName(running), "#!/bin/sh\n");
    QFile::setPermissions(running, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The variable is set just around the offer, so nothing that runs later in this process takes
    // itself for that file.
    qputenv("APPIMAGE", QFile::encodeName(running));
    bool offerSaved = false;
    // Started before the offer, as its modal loop is what lets the timer fire. With no modal
    // widget up after 300 ms, offerSaved stays false and the scene fails.
    QTimer::singleShot(300, [&] {
        QWidget *alert = QApplication::activeModalWidget();
        if (!alert)
            return;
        alert->move(40, 40);
        offerSaved = saveScreenArea(*alert, output, QStringLiteral("move-offer"));
        alert->close(); // "Agora não": nothing moves
    });
    offerMoveToApplicationsIfNeeded(nullptr, [] {});
    qunsetenv("APPIMAGE");
    return ok && offerSaved;
}

} // namespace qb::scenes
