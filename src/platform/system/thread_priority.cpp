#include "platform/system/thread_priority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace qb {

void setCurrentThreadNiceness(int niceness)
{
    // On Linux a niceness belongs to a thread: PRIO_PROCESS with a thread id sets that
    // thread's alone.
    ::setpriority(PRIO_PROCESS, id_t(::gettid()), niceness);
}

} // namespace qb
