#include "views/pages/monitor/process_icons.h"

#include "items/theme_icons.h"
#include "platform/desktop/application_executables.h"
#include "views/widgets/theme.h"

#include <QGuiApplication>
#include <QHash>
#include <QPalette>

#include <optional>

namespace qb {

namespace {

struct IconCache {
    std::optional<QHash<QByteArray, QString>> applicationIcons; // read on the first miss
    QHash<QString, QIcon> byPath;
    QIcon gear;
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

QIcon lookUp(const QString &path)
{
    IconCache &icons = cache();
    if (!icons.applicationIcons)
        icons.applicationIcons = shownApplicationIcons();
    const auto named = icons.applicationIcons->constFind(path.toUtf8());
    if (named != icons.applicationIcons->cend()) {
        QIcon icon = applicationIcon(named.value());
        if (!icon.isNull())
            return icon;
    }
    return themeIcon({QStringLiteral("application-x-executable"), QStringLiteral("application-x-executable-symbolic")});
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
    IconCache &icons = cache();
    if (icons.gear.isNull())
        icons.gear =
            QIcon(symbolPixmap(QStringLiteral("gearshape"), 16, 1.0, theme::secondaryText(QGuiApplication::palette())));
    return icons.gear;
}

qsizetype ProcessIcons::cachedPaths()
{
    return cache().byPath.size();
}

} // namespace qb
