/*
 * Sizes a layer once, at construction; later resolution changes do not reach it.
 */
#include "scene/Scene.h"

#include "scene/Screen.h"

namespace engine {

Layer::Layer() {
    Node::setSize(visibleSize());
}

} // namespace engine
