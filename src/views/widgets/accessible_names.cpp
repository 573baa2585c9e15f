#include "views/widgets/accessible_names.h"

#include <QAbstractButton>
#include <QEvent>
#include <QRegularExpression>

namespace qb {

QString toolTipWords(const QString &toolTip)
{
    static const QRegularExpression keyAtEnd(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QString words = toolTip;
    words.remove(keyAtEnd);
    return words.trimmed();
}

void nameFromToolTip(QAbstractButton &button, const QEvent &event)
{
    if (event.type() == QEvent::ToolTipChange && button.text().isEmpty())
        button.setAccessibleName(toolTipWords(button.toolTip()));
}

} // namespace qb
