/*
 * Walks a node tree and turns the fractions of its Placement components into sizes and positions.
 */
#include "ui/Placement.h"

namespace engine {
namespace {

void place(Node& node, const Placement& placement, Size room) {
    if (placement.width || placement.height)
        node.setSize({placement.width ? *placement.width * room.width : node.size().width,
                      placement.height ? *placement.height * room.height : node.size().height});
    if (placement.x)
        node.setX(*placement.x * room.width + placement.offset.x);
    if (placement.y)
        node.setY(*placement.y * room.height + placement.offset.y);
}

} // namespace

void layOut(Node& root) {
    for (Node* child : root.children()) {
        if (const auto* placement = child->component<Placement>())
            place(*child, *placement, root.size());
        // Comes after place, because the child's new size is the room for its own children.
        // Children without a placement are still searched.
        layOut(*child);
    }
}

} // namespace engine
