#pragma once

#include "monitor/monitor_samples.h"

#include <QIcon>

namespace qb {

// The icon of a process row: the icon of the desktop application whose program it
// runs, else a gear.
// Icons are kept per program path for the life of the process and never refreshed.
// Main thread only.
class ProcessIcons {
public:
    static QIcon iconFor(const ProcessRow &row);
    // How many program paths have been looked up so far.
    static qsizetype cachedPaths();
};

} // namespace qb
