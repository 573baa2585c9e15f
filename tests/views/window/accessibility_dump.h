#pragma once

#include <QString>

class QWidget;

namespace qb::test {

// The accessibility tree under `root` as a screen reader walks it, one line per node:
// role, name, description and the states worth hearing, indented by depth. Hidden nodes
// are left out; a node with many children shows the first `childrenShown` and counts
// the rest, so that a folder's listing stays a few lines long.
QString accessibilityDump(QWidget &root, int childrenShown = 6);

} // namespace qb::test
