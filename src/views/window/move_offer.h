#pragma once

#include <functional>

class QWidget;

namespace qb {

// The offer, at start-up, to move a self-contained build into ~/Applications, where it
// appears in the desktop's menu and can update itself. Made only when the program runs
// from such a file outside that folder and the user never declined for good; the
// alert's "Não perguntar de novo" box, ticked, stops it for good whatever the answer.
// Accepted, the copy is made and started, the old file goes to the trash (unless it
// lies on a removable volume, which the new copy ejects), and `quit` is called: then
// the result is true. Any failure is told in a second alert and the program runs on
// from where it was: false, as when no offer is made or it is refused.
bool offerMoveToApplicationsIfNeeded(QWidget *parent, const std::function<void()> &quit);

} // namespace qb
