#include "render/DriverThreads.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

namespace engine {

void leaveTheMainThreadAProcessor() {
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    ::setenv("LP_NUM_THREADS", std::to_string(std::max(processors - 1, 1)).c_str(), 0);
}

} // namespace engine
