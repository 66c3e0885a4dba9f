#pragma once

#include "loader/NodeReader.h"

#include <span>
#include <string>
#include <string_view>

namespace engine {

/// Builds the node tree of a scene file, each node complete before its children are begun. Null when the file is
/// missing (reported) or damaged (logged). Like any new node, the root must be taken before the frame ends.
Node* loadScene(std::string_view path);

/// Decodes the pictures that the scene file names on the picture decoders, within a bound of their own, for a later
/// loadScene of that path, and makes textures of them a little in each frame at rest, which that load finds made.
/// This one scene is ahead: those before are dropped, unless it is one of them, and a load of any scene drops every
/// other before building. Reports nothing: the load does.
void decodeSceneAhead(std::string_view path);
/// The same for a few scenes, of which the first decodes and is made first, then the next. A scene held already
/// stays as it is when it names the same pictures as before and none comes before it that is not held; every other
/// is dropped before a new one begins. A picture that two of them name is held for the first, and queued again for
/// the other when the first is dropped.
void decodeScenesAhead(std::span<const std::string> paths);
/// Drops the scenes ahead but that one, which stays as it is, its pictures named as they were.
void keepOnlySceneAhead(std::string_view path);
/// Drops the scenes ahead and the pictures decoded and textures made for them.
void dropSceneAhead();
/// The path of the first scene ahead, as it was given; empty when there is none.
std::string sceneAheadPath();
bool holdsSceneAhead(std::string_view path);

/// Nodes of class X are built by the reader registered as "XReader". A name may be registered again. A class without
/// a reader is reported, and built as a plain node.
void registerReader(std::string_view name, NodeReader* (*instance)());

} // namespace engine
