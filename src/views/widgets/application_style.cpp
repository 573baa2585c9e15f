/*
 * Answers requests for the tool bar's overflow arrow with a symbol icon and passes the others on
 * to the base style.
 */
#include "views/widgets/application_style.h"

#include "views/widgets/symbol_icon.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace qb {

ApplicationStyle::ApplicationStyle() = default;

QIcon ApplicationStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    const bool rightToLeft = widget ? widget->layoutDirection() == Qt::RightToLeft : QApplication::isRightToLeft();
    // The icon may outlive the widget, so the colour function holds a QPointer, which becomes null
    // with the widget's destruction; the application's palette then serves.
    return symbolIcon(rightToLeft ? QStringLiteral("chevron.left") : QStringLiteral("chevron.right"),
        [widget = QPointer<const QWidget>(widget)] {
            return (widget ? widget->palette() : QApplication::palette()).color(QPalette::ButtonText);
        });
}

} // namespace qb
