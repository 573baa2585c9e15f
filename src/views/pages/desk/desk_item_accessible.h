#pragma once

class QAccessibleInterface;

namespace qb {

class DeskItemView;

// A desk card, row or tile as a screen reader sees it: a button named by its item,
// whose press action opens the item as Return does.
QAccessibleInterface *deskItemAccessible(DeskItemView *item);

} // namespace qb
