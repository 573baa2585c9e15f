#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace qb {

// The programs of the applications the desktop shows in its menus, by their executable,
// each with the name the desktop shows: a running process is one of these
// applications when it runs that executable. Paths are resolved through PATH and
// symlinks, as /proc/<pid>/exe reports them. Left out: entries hidden from the menus,
// and those that run in a terminal (a terminal program is no application of its own).
// When two entries start one executable, the first the registry lists names it.
// Reads every application entry: cache the result and refresh it when
// applicationFoldersStamp changes. Safe from any thread.
QHash<QByteArray, QString> shownApplicationExecutables();

// The icons of the same applications by their executable: a theme icon name, or the
// absolute path of an image. Applications without an icon are left out. Reads every
// application entry, like shownApplicationExecutables.
QHash<QByteArray, QString> shownApplicationIcons();

// A value that changes when an application is installed or removed (the modification
// times of the XDG application folders). The registry notices such a change a moment
// later than the folders show it: read the applications again on the next occasion too.
QByteArray applicationFoldersStamp();

} // namespace qb
