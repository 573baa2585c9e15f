#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// How Quillbrook's own widgets appear to screen readers (AT-SPI): tabs as page tabs
// with their selected state, the icon grid as one item per file, only the shown one of
// a tab's file views, and its own windows as windows.
namespace qb {

// Installs the interfaces once per process; the application shell calls it.
void installAccessibility();

// The interface for `object` of class `className`, or null where Qt's own serves.
QAccessibleInterface *accessibleInterfaceFor(const QString &className, QObject *object);

} // namespace qb
