#pragma once

#include <QString>

namespace qb {

class ExplorerModel;

// Whether a command of the registry can act on `tab` now. The one place that decides
// it: the window's menus, the command bar, the context menus and the keys all show
// and obey this. The file commands act on what the tab shows, so they are off while
// a page (the desk, the analyser, the monitor) replaces the file list; commands that
// act on the selection are off without one. Commands this does not name are on.
bool commandEnabled(const QString &command, const ExplorerModel &tab);

} // namespace qb
