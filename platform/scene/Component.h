#pragma once

#include "base/Object.h"

#include <string>

namespace engine {

class Node;

/// Data or behaviour attached to a node, which owns it.
class Component : public Object {
public:
    /// Null before it is attached and after the node is gone.
    Node* owner() const { return node; }

    virtual void onEnter() {}
    virtual void onExit() {}

private:
    friend class Node;

    Node* node = nullptr;
};

/// The free text that a scene file stores with a node.
class ExtensionData : public Component {
public:
    explicit ExtensionData(std::string stored) : text(std::move(stored)) {}

    const std::string text;
};

} // namespace engine
