#pragma once

#include <QString>

namespace qb {

// How long the machine has been on, in whole units: below one day hours and minutes
// ("23 h 59 min"), from one day on days and hours ("1 d 0 h"). The fraction of a
// second is cut off; a negative time reads as 0.
QString uptimeText(double seconds);

} // namespace qb
