/*
 * Asks whether to move the running program into the applications folder and, if the user agrees,
 * moves it and starts the new copy. The steps depend on their order: the check, the question,
 * saving a refusal for good, the move, and only then quitting. Every way out but the last returns
 * false and leaves this process running.
 */
#include "views/window/move_offer.h"

#include "platform/desktop/mounted_volumes.h"
#include "platform/desktop/user_folders.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/texts.h"
#include "updates/app_image_move.h"

#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace qb {

bool offerMoveToApplicationsIfNeeded(QWidget *parent, const std::function<void()> &quit)
{
    const std::optional<FilePath> running = app_image::runningFile();
    const FilePath applications = app_image::applicationsFolder();
    // The file is dereferenced further down without another check, so this test must fail whenever
    // no running file was found.
    if (!app_image::shouldOffer(running, applications))
        return false;

    QMessageBox alert(parent);
    alert.setObjectName(QStringLiteral("moveOffer"));
    alert.setWindowTitle(QStringLiteral("Quillbrook"));
    alert.setText(Quillbrook::tr("Mover o Quillbrook para a pasta Aplicativos?"));
    alert.setInformativeText(Quillbrook::tr("Assim ele aparece no menu de aplicativos e se atualiza sozinho. "
                                            "Fora da pasta Aplicativos, ele fica onde foi baixado."));
    if (const QIcon icon = QApplication::windowIcon(); !icon.isNull())
        alert.setIconPixmap(icon.pixmap(64, 64));
    else
        alert.setIcon(QMessageBox::Question);
    QPushButton *move = alert.addButton(Quillbrook::tr("Mover para Aplicativos"), QMessageBox::AcceptRole);
    alert.addButton(Quillbrook::tr("Agora não"), QMessageBox::RejectRole);
    alert.setDefaultButton(move);
    auto *never = new QCheckBox(Quillbrook::tr("Não perguntar de novo"), &alert);
    alert.setCheckBox(never);
    alert.exec();
    // Read before the answer is looked at, so a ticked box counts with either button.
    if (never->isChecked())
        UserDefaults::shared().setValue(QLatin1String(app_image::moveDeclinedKey), true);
    // Closing the alert with Escape counts as the refusing button and ends here too.
    if (alert.clickedButton() != move)
        return false;

    const app_image::MoveResult result =
        app_image::moveAndStart(*running, applications, dataHomeFolder(), mountedVolumes(), &app_image::startDetached);
    if (!result.started) {
        QMessageBox failure(QMessageBox::Warning, QStringLiteral("Quillbrook"),
            Quillbrook::tr("Não foi possível mover o Quillbrook."), QMessageBox::Ok, parent);
        failure.setObjectName(QStringLiteral("moveFailure"));
        failure.setInformativeText(Quillbrook::tr("Copie o Quillbrook para a pasta Applications da sua pasta pessoal "
                                                  "e abra-o de lá."));
        failure.setDetailedText(result.error);
        failure.exec();
        return false;
    }
    // Reached only once the new copy has started, so there is no moment when a failed move leaves
    // the user with no program running.
    quit();
    return true;
}

} // namespace qb
