/*
 * Makes the one Host at the first call and never destroys it.
 */
#include "device/Host.h"

namespace engine {

Host& host() {
    static auto& instance = *new Host;
    return instance;
}

} // namespace engine
