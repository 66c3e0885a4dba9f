#pragma once

#include "scene/Node.h"

namespace engine {

namespace format {
struct Node;
}

/// One node's entry in a scene file. Opaque outside the loader, and valid only during the call that is given it.
using NodeRecord = format::Node;

/// Makes the nodes of one class for the scene loader.
class NodeReader {
public:
    virtual ~NodeReader() = default;

    /// An override creates its node and calls applyProperties; null leaves the entry and its children out. This one
    /// makes the layer's own kinds, empty when their picture or particle file is missing.
    virtual Node* createNode(const NodeRecord& record);

    /// Gives the node its stored name, place and look, makes it cascade, and attaches its extension data.
    static void applyProperties(Node& node, const NodeRecord& record);
};

} // namespace engine
