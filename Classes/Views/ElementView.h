#pragma once

#include "Performer.h"
#include "Utils/QORSpine.h"

/// The base of every page element: a skeleton, loaded on entering, when the node has its name.
///
/// A mask or a parallax widget makes its views enter twice, so an entry rebuilds the skeleton and resets nothing else.
template <class Base>
class ElementViewOn : public Performer<Base> {
public:
    /// Draws the skeleton's bones and slots over it, as the making-of pages show.
    void setDebugEnabled(bool enabled) {
        spine->setDebugBones(enabled);
        spine->setDebugSlots(enabled);
    }

protected:
    /// Replaces the skeleton by the named one, above the view's other children.
    void loadSkeleton(std::string_view name) {
        spine->removeFromParent();
        engine::Skeleton* loaded = QORSpine::loadSpineNamed(name);
        spine = loaded ? loaded : engine::create<engine::Skeleton>();
        this->addChild(spine);
    }

    /// Where the finger is, in the view's own space.
    engine::Vec2 locationOf(const engine::Touch& touch) const { return this->toLocal(touch.location()); }

    /// Whether the finger is in the box of a child: a zone from the scene file, or the skeleton.
    bool hits(const engine::Node* child, const engine::Touch& touch) const {
        return child->parent() && child->boundingBox().contains(locationOf(touch));
    }

    /// Never null: before the entry, or without its files, it is empty and ignores what it is told.
    engine::Ref<engine::Skeleton> spine = engine::makeRef<engine::Skeleton>();
};

using ElementView = ElementViewOn<engine::Node>;
