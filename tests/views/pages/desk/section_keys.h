#pragma once

#include <QString>
#include <QStringList>

// The built-in sections' keys as the settings store them, written out, so that a test
// notices when a key changes under the stored settings.
namespace qb::test {

inline const QString pinnedKey = QStringLiteral("quickAccess");
inline const QString appsKey = QStringLiteral("apps");
inline const QString disksKey = QStringLiteral("disks");
inline const QString favoritesKey = QStringLiteral("favorites");
inline const QString recentsKey = QStringLiteral("recents");
inline const QStringList builtInKeys{pinnedKey, appsKey, disksKey, favoritesKey, recentsKey};

} // namespace qb::test
