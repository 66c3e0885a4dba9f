#pragma once

#include "loader/NodeReader.h"

#include <string>
#include <string_view>

namespace engine {

/// Builds the node tree of a scene file, each node complete before its children are begun. Null when the file is
/// missing (reported) or damaged (logged). Like any new node, the root must be taken before the frame ends.
Node* loadScene(std::string_view path);

/// Decodes the pictures that the scene file names on the picture decoders, within a bound of their own, for a later
/// loadScene of that path, and makes textures of them a little in each frame at rest, which that load finds made.
/// One scene is ahead at a time: this drops the one before, unless it is this one, and a load of any other scene
/// drops it before building. Reports nothing: the load does.
void decodeSceneAhead(std::string_view path);
/// Drops the scene ahead and the pictures decoded and textures made for it.
void dropSceneAhead();
/// The path of the scene ahead, as it was given; empty when there is none.
std::string sceneAheadPath();

/// Nodes of class X are built by the reader registered as "XReader". A name may be registered again. A class without
/// a reader is reported, and built as a plain node.
void registerReader(std::string_view name, NodeReader* (*instance)());

} // namespace engine
