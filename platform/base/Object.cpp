#include "base/Object.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <vector>

namespace engine {
namespace {

std::vector<Ref<const Object>>& frameHolds() {
    // Never destroyed: at exit the GL context and the mixer that these objects refer to may be gone.
    static auto& holds = *new std::vector<Ref<const Object>>;
    return holds;
}

} // namespace

void holdUntilFrameEnd(const Object* object) {
    frameHolds().emplace_back(object);
}

void releaseFrameHolds() {
    // A destructor may hold further objects, so the list can grow while it drains.
    auto& holds = frameHolds();
    while (!holds.empty()) {
        const auto last = std::move(holds.back());
        holds.pop_back();
    }
}

std::string className(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

} // namespace engine
