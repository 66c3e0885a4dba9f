// How nodes join and leave a tree, and the stage with it.

#include "scene/Node.h"

#include "base/Log.h"

namespace engine {

/// Walks a copy of the list, because a step may add nodes or take siblings away.
template <class Visit>
void Node::forEachDependant(Visit each) {
    Children dependants = tree.children;
    if (tree.companion)
        dependants.push_back(tree.companion);
    // The copy's references keep the nodes alive, and the parent test skips any that an earlier
    // step took away.
    for (Node* dependant : dependants)
        if (dependant->tree.parent == this)
            each(*dependant);
}

void Node::addChild(Node* child) {
    if (!child)
        return;
    // Without clean-up, so that actions and timers survive the move. A child added again to the
    // same parent goes to the end of the list.
    child->removeFromParent(Cleanup::No);
    tree.children.emplace_back(child);
    adopt(*child);
}

void Node::addChild(Node* child, int z) {
    if (child)
        child->setZ(z);
    addChild(child);
}

void Node::setCompanion(Node* node) {
    Node::removeChild(tree.companion);
    if (!node)
        return;
    node->removeFromParent(Cleanup::No);
    // Must be set before adopt, because inheritTint recognises a companion by this field and then
    // gives it no tint from its parent.
    tree.companion = node;
    adopt(*node);
}

void Node::adopt(Node& node) {
    node.tree.parent = this;
    tree.orderChanged = true;
    node.inheritTint();
    // Each ancestor's count covers its whole subtree, so the newcomer's followers are added all
    // the way up; disown subtracts them again.
    if (const int followers = node.tree.moveFollowers) {
        for (Node* ancestor = this; ancestor; ancestor = ancestor->tree.parent)
            ancestor->tree.moveFollowers += followers;
        node.announceMove();
    }

    if (stage.entered) {
        node.onEnter();
        // The node's onEnter may have taken it off stage again. If the parent has not settled yet,
        // its own onEnterTransitionFinished will reach the newcomer later.
        if (stage.settled && node.stage.entered)
            node.onEnterTransitionFinished();
    }
}

void Node::removeChild(Node* child, Cleanup cleanup) {
    if (!child || child->tree.parent != this)
        return;
    // Disowning may drop the last reference, and the child is still used after that.
    holdUntilFrameEnd(child);
    // A hook may remove the same child again. The flag keeps that inner call from running the exit
    // hooks twice, while still letting it disown the child.
    if (child->stage.entered && !std::exchange(child->stage.beingRemoved, true)) {
        child->onExitTransitionStarted();
        if (child->stage.entered)
            child->onExit();
        child->stage.beingRemoved = false;
    }
    if (cleanup == Cleanup::Yes)
        child->stopSubtree();
    // One of its hooks may have taken it away already.
    if (child->tree.parent == this)
        disown(*child);
}

void Node::disown(Node& node) {
    for (Node* ancestor = this; ancestor; ancestor = ancestor->tree.parent)
        ancestor->tree.moveFollowers -= node.tree.moveFollowers;
    if (tree.companion == &node)
        tree.companion = nullptr;
    std::erase(tree.children, &node);
    tree.orderChanged = true;
    node.tree.parent = nullptr;
    // With the parent cleared, this resets the inherited tint to white and 255.
    node.inheritTint();
}

void Node::removeAllChildren(Cleanup cleanup) {
    for (Node* child : Children(children()))
        removeChild(child, cleanup);
}

void Node::removeFromParent(Cleanup cleanup) {
    // Not through the virtual: a container that passes removals on to an inner node is the real parent of that one.
    if (tree.parent)
        tree.parent->Node::removeChild(this, cleanup);
}

void Node::stopSubtree() {
    agenda.clear();
    forEachDependant([](Node& node) { node.stopSubtree(); });
}

Node* Node::descendantAt(std::string_view path) const {
    const auto slash = path.find('/');
    // For "container/door" this matches "container", then looks for "door" inside it. The first
    // child of that name decides: a later sibling with the same name is not tried.
    for (Node* child : children())
        if (child->name() == path.substr(0, slash))
            return slash == std::string_view::npos ? child : child->descendantAt(path.substr(slash + 1));
    return nullptr;
}

Node* Node::standIn(std::string_view path, const std::type_info& type, Ref<Node> (*make)()) {
    // Keyed by path and exact type, so a repeated request gets the same blank and is reported
    // once.
    for (Node* known : tree.standIns)
        if (known->name() == path && typeid(*known) == type)
            return known;

    reportMissing(Missing::Node, path);
    Node* blank = tree.standIns.emplace_back(make());
    blank->setName(path);
    return blank;
}

Node* Node::findByTag(int tag) const {
    for (Node* child : children())
        if (child->tag() == tag)
            return child;
    return nullptr;
}

void Node::onEnter() {
    // Resets the other flags too, so a node paused before it enters starts unpaused. Being set
    // before the hooks, it makes children added by a component enter through adopt, and the test
    // below then skips them.
    stage = {.entered = true};
    for (Component* attached : std::vector(components))
        attached->onEnter();
    forEachDependant([this](Node& node) {
        if (stage.entered && !node.stage.entered)
            node.onEnter();
    });
}

void Node::onEnterTransitionFinished() {
    stage.settled = true;
    forEachDependant([](Node& node) {
        if (node.stage.entered && !node.stage.settled)
            node.onEnterTransitionFinished();
    });
}

void Node::onExitTransitionStarted() {
    forEachDependant([](Node& node) {
        if (node.stage.entered)
            node.onExitTransitionStarted();
    });
}

void Node::onExit() {
    // Cleared before the hooks run, so a child added during the exit does not enter.
    stage.entered = stage.settled = false;
    for (Component* attached : std::vector(components))
        attached->onExit();
    forEachDependant([](Node& node) {
        if (node.stage.entered)
            node.onExit();
    });
}

} // namespace engine
