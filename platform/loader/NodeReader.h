#pragma once

#include "scene/Node.h"

#include <string>
#include <string_view>
#include <vector>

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

    /// The pictures that a scene whose root is of this class takes beyond those its records and list name, which its
    /// code chooses from elsewhere (the reader's settings, say), in the order taken. The scene's build and its decoding
    /// ahead both ask, so what is made ahead is what the build takes. Files may be missing: the build reports them.
    virtual void namePictures(std::string_view scenePath, const NodeRecord& root,
                              std::vector<std::string>& pictures) const;

    /// Gives the node its stored name, place and look, makes it cascade, and attaches its extension data.
    static void applyProperties(Node& node, const NodeRecord& record);
    static std::string_view extensionData(const NodeRecord& record);
};

} // namespace engine
