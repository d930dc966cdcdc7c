#include "Threads.h"

#include <algorithm>
#include <sched.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace platform {

unsigned usableCores()
{
    cpu_set_t conjunto;
    CPU_ZERO(&conjunto);
    if (sched_getaffinity(0, sizeof conjunto, &conjunto) == 0) {
        const int n = CPU_COUNT(&conjunto);
        if (n > 0)
            return unsigned(n);
    }
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? n : 1;
}

void runInBackground()
{
    // On Linux each thread has its own nice value; PRIO_PROCESS with the
    // thread's id sets that thread's alone. Ten steps below the thread's
    // own, so a program started at low priority stays below it.
    const id_t tid = static_cast<id_t>(gettid());
    const int atual = getpriority(PRIO_PROCESS, tid);
    setpriority(PRIO_PROCESS, tid, std::min(atual + 10, 19));
}

}
