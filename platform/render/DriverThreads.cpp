#include "render/DriverThreads.h"

#include <cstdlib>
#include <string>
#include <thread>

namespace engine {

void leaveTheMainThreadAProcessor() {
    // Unknown, the driver's own count stands.
    if (const int processors = static_cast<int>(std::thread::hardware_concurrency()); processors > 1)
        ::setenv("LP_NUM_THREADS", std::to_string(processors - 1).c_str(), 0);
}

} // namespace engine
