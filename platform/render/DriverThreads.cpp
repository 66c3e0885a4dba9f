#include "render/DriverThreads.h"

#include <cstdlib>
#include <string>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace engine {

namespace {

// The processors this process may run on: one held to some of them (a container's CPU set, taskset) runs on fewer
// than the machine has, and a count from the machine would give the driver more threads than it starts by itself.
int processorsToRunOn() {
#if defined(__linux__)
    cpu_set_t set;
    if (::sched_getaffinity(0, sizeof set, &set) == 0)
        return CPU_COUNT(&set);
#endif
    return static_cast<int>(std::thread::hardware_concurrency());
}

} // namespace

void leaveTheMainThreadAProcessor() {
    // Unknown or one, the driver's own count stands.
    if (const int processors = processorsToRunOn(); processors > 1)
        ::setenv("LP_NUM_THREADS", std::to_string(processors - 1).c_str(), 0);
}

} // namespace engine
