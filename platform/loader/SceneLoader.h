#pragma once

#include "loader/NodeReader.h"

#include <string_view>

namespace engine {

/// Builds the node tree of a scene file, each node complete before its children are begun. Null when the file is
/// missing (reported) or damaged (logged). Like any new node, the root must be taken before the frame ends.
Node* loadScene(std::string_view path);

/// Nodes of class X are built by the reader registered as "XReader". A name may be registered again. A class without
/// a reader is reported, and built as a plain node.
void registerReader(std::string_view name, NodeReader* (*instance)());

} // namespace engine
