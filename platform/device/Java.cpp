/*
 * Passes a call to the host's Java side; without one the value is empty.
 */
#include "device/Java.h"

#include "device/Host.h"

namespace engine {

JavaValue callJavaSide(const JavaMethod& method, std::span<const JavaValue> arguments) {
    return host().java ? host().java->call(method, arguments) : JavaValue();
}

} // namespace engine
