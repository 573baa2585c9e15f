/*
 * Tries an action and stays silent when it works; on failure a warning opens with the reason as
 * its detail.
 */
#include "views/pages/setup/setup_notices.h"

#include "model/permissions_manager.h"
#include "platform/texts/texts.h"

#include <QMessageBox>

namespace qb {

// Window-modal and not waited for: the window that asked stays responsive to repaints.
static void say(QWidget *parent, const QString &text, const QString &detail)
{
    // open() returns at once, so the box has to outlive this function: it is made on the heap and
    // deletes itself when closed, or goes with its parent.
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Quillbrook"), text, QMessageBox::Ok, parent);
    box->setInformativeText(detail);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("setupNotice"));
    box->open();
}

void relaunchOrSay(QWidget *parent)
{
    QString error;
    if (!PermissionsManager::shared().relaunch(&error))
        say(parent, Quillbrook::tr("O Quillbrook não pôde ser reaberto e continua aberto."), error);
}

void showTrashFolder(QWidget *parent)
{
    if (const std::optional<QString> failure = openFullDiskAccessSettings())
        say(parent, Quillbrook::tr("A pasta da Lixeira não pôde ser mostrada."), *failure);
}

} // namespace qb
