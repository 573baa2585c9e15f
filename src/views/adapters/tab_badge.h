#pragma once

#include <QString>

namespace qb {

class ExplorerModel;

// The icon of a tab in the strip: a symbol of the design's icon set and the colour
// it is drawn in, both from what the tab shows.
struct TabBadge {
    enum class Colour { accent, secondary, folderYellow };
    QString symbol;
    Colour colour = Colour::folderYellow;
    friend bool operator==(const TabBadge &, const TabBadge &) = default;
};

// The desk, the monitor and the disk-usage page show their own symbol in the accent
// colour; the Trash (searched or not) its bin; a search the magnifier; a folder the
// folder in yellow.
TabBadge tabBadge(const ExplorerModel &tab);

} // namespace qb
