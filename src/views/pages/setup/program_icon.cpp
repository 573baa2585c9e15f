/*
 * Renders the bundled icon into a label of fixed size, so no layout can stretch or squeeze it.
 */
#include "views/pages/setup/program_icon.h"

#include <QIcon>
#include <QLabel>

namespace qb {

QLabel *programIconLabel(int side, QWidget *parent)
{
    auto *icon = new QLabel(parent);
    icon->setPixmap(QIcon(QStringLiteral(":/setup/quillbrook.svg")).pixmap(side, side));
    icon->setFixedSize(side, side);
    return icon;
}

} // namespace qb
