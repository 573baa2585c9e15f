#pragma once

#include <QString>

#include <array>
#include <optional>

namespace qb {

// How a tab shows its items. The raw values are what the settings store holds.
enum class ViewMode { details, extraLargeIcons, largeIcons, mediumIcons };

inline constexpr std::array<ViewMode, 4> allViewModes = {
    ViewMode::details, ViewMode::extraLargeIcons, ViewMode::largeIcons, ViewMode::mediumIcons};

QString rawValue(ViewMode mode);
std::optional<ViewMode> viewModeFromRaw(const QString &raw);
QString title(ViewMode mode);

} // namespace qb
