/*
 * Gives sheets their closing pair of buttons and dialogs a drawn border.
 */
#include "views/widgets/sheet_chrome.h"

#include "platform/texts/texts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>

namespace qb {

QPushButton *addCancelAndAction(QDialog &dialog, QHBoxLayout &row, const QString &actionText)
{
    auto *cancel = new QPushButton(Quillbrook::tr("Cancelar"), &dialog);
    // Push buttons in a dialog are auto-default unless told otherwise, and this one would then
    // take Return whenever it had the focus.
    cancel->setAutoDefault(false);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    row.addWidget(cancel);
    auto *action = new QPushButton(actionText, &dialog);
    action->setDefault(true);
    row.addWidget(action);
    return action;
}

void paintDialogFrame(QWidget &dialog)
{
    QPainter painter(&dialog);
    painter.setPen(dialog.palette().color(QPalette::Dark));
    // A one-pixel pen reaches a pixel beyond the rectangle's width and height, so without the -1
    // the right and bottom lines would be cut off.
    painter.drawRect(dialog.rect().adjusted(0, 0, -1, -1));
}

void FramedMessageBox::paintEvent(QPaintEvent *event)
{
    QMessageBox::paintEvent(event);
    paintDialogFrame(*this);
}

} // namespace qb
