#pragma once

#include <QColor>
#include <QPalette>

// The status colours of the setup windows, readable on the window's background in a
// light and in a dark palette.
namespace qb::setupColours {

QColor green(const QPalette &palette);
QColor orange(const QPalette &palette);
QColor red(const QPalette &palette);

} // namespace qb::setupColours
