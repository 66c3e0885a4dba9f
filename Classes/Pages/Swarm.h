#pragma once

#include "Widgets/QORZergSpawner.h"

/// Hands a swarm, as its units, the children of `parent` that bear one of `names` and are `Unit`s, in child order.
/// Any other child, even a creature of that name, is passed over.
template <class Unit>
void enlistUnits(QORZergSpawner& swarm, const engine::Node* parent, std::initializer_list<std::string_view> names) {
    if (!parent)
        return;
    const engine::Node::Children children = parent->children();
    for (const engine::Ref<engine::Node>& child : children)
        if (std::ranges::find(names, child->name()) != names.end())
            if (auto* unit = dynamic_cast<Unit*>(child.get()))
                swarm.addUnit(unit);
}
