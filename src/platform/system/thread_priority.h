#pragma once

namespace qb {

// Gives the calling thread the scheduler niceness `niceness` (0 normal … 19 lowest), so
// that background sampling yields to the user's work without stopping under load as
// the idle class would. Only this thread changes; a failure is ignored.
void setCurrentThreadNiceness(int niceness);

} // namespace qb
