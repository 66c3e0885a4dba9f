/*
 * Makes nodes through a map from names to functions, created on first use because static
 * initialisers in other files fill it.
 */
#include "loader/ObjectFactory.h"

#include <map>

namespace engine {
namespace {

auto& makers() {
    static auto& byName = *new std::map<std::string, Node* (*)(), std::less<>>;
    return byName;
}

} // namespace

bool registerClass(std::string_view name, Node* (*make)()) {
    // A name already taken keeps its first maker, and the result is false.
    return makers().emplace(name, make).second;
}

Node* createByClassName(std::string_view name) {
    const auto maker = makers().find(name);
    return maker == makers().end() ? nullptr : maker->second();
}

} // namespace engine
