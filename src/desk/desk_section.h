#pragma once

namespace qb {

// The desk's built-in sections. Custom sections are not values of this type.
enum class DeskSection { quickAccess, apps, disks, favorites, recents };

} // namespace qb
