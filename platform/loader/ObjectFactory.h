#pragma once

#include "scene/Node.h"

namespace engine {

/// Lets a class be made by its name. Safe while the library loads; the result is only there to initialise a static:
///
///     const bool registered = engine::registerClass<Dial>("Dial");
bool registerClass(std::string_view name, Node* (*make)());

template <class T>
bool registerClass(std::string_view name) {
    return registerClass(name, []() -> Node* { return create<T>(); });
}

/// Null for a name that nothing has registered.
Node* createByClassName(std::string_view name);

} // namespace engine
