#include "views/widgets/accessible_names.h"

#include "platform/texts/white_space.h"

#include <QAbstractButton>
#include <QEvent>

namespace qb {

QString toolTipWords(const QString &toolTip)
{
    // The last parentheses, when only white space follows them and they hold no other
    // parentheses, are the key.
    qsizetype end = toolTip.size();
    while (end > 0 && isAsciiSpace(toolTip.at(end - 1)))
        --end;
    if (end == 0 || toolTip.at(end - 1) != u')')
        return toolTip.trimmed();
    qsizetype open = end - 2;
    while (open >= 0 && toolTip.at(open) != u'(' && toolTip.at(open) != u')')
        --open;
    if (open < 0 || toolTip.at(open) != u'(')
        return toolTip.trimmed();
    return toolTip.left(open).trimmed();
}

void nameFromToolTip(QAbstractButton &button, const QEvent &event)
{
    if (event.type() == QEvent::ToolTipChange && button.text().isEmpty())
        button.setAccessibleName(toolTipWords(button.toolTip()));
}

} // namespace qb
