#include "views/pages/monitor/process_icons.h"

#include "items/theme_icons.h"
#include "platform/desktop/application_executables.h"
#include "views/widgets/theme.h"

#include <QGuiApplication>
#include <QHash>
#include <QPalette>

#include <optional>
#include <utility>

namespace qb {

namespace {

constexpr int iconSide = 16;

struct IconCache {
    std::optional<QHash<QByteArray, QString>> applicationIcons; // read on the first miss
    QHash<QString, QIcon> byPath;
    // The gear, by the colours it was drawn in, so that a change of palette draws it anew.
    QHash<std::pair<QRgb, QRgb>, QIcon> gears;
};

IconCache &cache()
{
    // Never destroyed: icons must not outlive the application object at exit.
    static auto *instance = new IconCache;
    return *instance;
}

QIcon applicationIcon(const QString &name)
{
    if (name.startsWith(u'/'))
        return QIcon(name);
    return themeIcon({name});
}

// The icon of the desktop application that runs `path`; none for any other program.
// The themes' generic program icon is not used: in some it reads as a warning sign.
QIcon lookUp(const QString &path)
{
    IconCache &icons = cache();
    if (!icons.applicationIcons)
        icons.applicationIcons = shownApplicationIcons();
    const auto named = icons.applicationIcons->constFind(path.toUtf8());
    return named == icons.applicationIcons->cend() ? QIcon() : applicationIcon(named.value());
}

// The gear in the secondary text colour, and in the selection's text colour on a
// selected row; drawn for ordinary and doubled pixel densities.
QIcon gear()
{
    const QPalette palette = QGuiApplication::palette();
    const QColor normal = theme::secondaryText(palette);
    const QColor selected = palette.color(QPalette::HighlightedText);
    QIcon &icon = cache().gears[{normal.rgba(), selected.rgba()}];
    if (icon.isNull()) {
        for (const qreal ratio : {1.0, 2.0}) {
            const QString symbol = QStringLiteral("gearshape");
            icon.addPixmap(symbolPixmap(symbol, iconSide, ratio, normal), QIcon::Normal);
            icon.addPixmap(symbolPixmap(symbol, iconSide, ratio, selected), QIcon::Selected);
        }
    }
    return icon;
}

} // namespace

QIcon ProcessIcons::iconFor(const ProcessRow &row)
{
    if (!row.path.isEmpty()) {
        QHash<QString, QIcon> &byPath = cache().byPath;
        auto found = byPath.constFind(row.path);
        if (found == byPath.cend())
            found = byPath.insert(row.path, lookUp(row.path));
        if (!found->isNull())
            return *found;
    }
    return gear();
}

qsizetype ProcessIcons::cachedPaths()
{
    return cache().byPath.size();
}

} // namespace qb
