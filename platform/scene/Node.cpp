/*
 * Keeps a node's placement, tint, listeners and drawing. The placement setters raise a flag, and
 * localToParent rebuilds the matrix when it is next asked for. Colour and opacity instead go down
 * the tree as soon as they change, so a child stores what it inherits. Drawing and touch
 * collection share one sorted child list, walked forwards to draw and backwards to reach the front
 * listeners first.
 */
#include "scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

int liveNodes = 0;

} // namespace

int Node::liveCount() {
    return liveNodes;
}

Node::Node() {
    ++liveNodes;
}

// Children, companion, components and listeners may outlive the node through references held
// elsewhere, so each back pointer is cleared; otherwise it would point at freed memory.
Node::~Node() {
    --liveNodes;
    agenda.stopAllActions();
    for (Node* child : tree.children)
        child->tree.parent = nullptr;
    if (tree.companion)
        tree.companion->tree.parent = nullptr;
    for (Component* attached : components)
        attached->node = nullptr;
    for (TouchListener* listener : touchListeners)
        listener->node = nullptr;
}

void Node::setPosition(Vec2 position) {
    place.position = position;
    place.changed = true;
    if (tree.moveFollowers > 0)
        announceMove();
}

// The node's own hook runs before those below it, and branches with a follower count of zero are
// not entered.
void Node::announceMove() {
    onMoved();
    for (Node* child : tree.children)
        if (child->tree.moveFollowers > 0)
            child->announceMove();
}

void Node::setScale(Vec2 scale) {
    place.scale = scale;
    place.changed = true;
}

void Node::setRotation(float degrees) {
    place.rotation = degrees;
    place.changed = true;
}

void Node::setAnchor(Vec2 anchor) {
    place.anchor = anchor;
    place.changed = true;
}

void Node::setSize(Size size) {
    place.size = size;
    place.changed = true;
}

Rect Node::boundingBox() const {
    return localToParent().bounds({{}, place.size});
}

const Transform& Node::localToParent() const {
    if (place.changed) {
        const bool turned = place.rotation != 0;
        const float cos = turned ? std::cos(radians(place.rotation)) : 1;
        const float sin = turned ? std::sin(radians(place.rotation)) : 0;
        const Transform linear{cos * place.scale.x, -sin * place.scale.x, sin * place.scale.y, cos * place.scale.y};
        // Puts the anchor, not the corner, on the position. With no turn, scale 1, position (10,
        // 20), size 100 x 40 and anchor (0.5, 0.5), the origin is (10 - 50, 20 - 20) = (-40, 0).
        const Vec2 origin = place.position - linear * (place.anchor * place.size.toVec2());
        place.toParent = {linear.a, linear.b, linear.c, linear.d, origin.x, origin.y};
        place.changed = false;
    }
    return place.toParent;
}

Transform Node::localToWorld() const {
    return tree.parent ? tree.parent->localToWorld() * localToParent() : localToParent();
}

void Node::setOpacity(int opacity) {
    // The clamp must come before the cast, which would wrap 300 to 44 instead of giving 255.
    look.opacity = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
    if (look.cascades)
        passTintDown();
}

void Node::setColor(Color color) {
    look.color = color;
    if (look.cascades)
        passTintDown();
}

void Node::setCascades(bool cascades) {
    look.cascades = cascades;
    // Unconditional, because switching the cascade off must also withdraw the tint the children
    // have stored.
    passTintDown();
}

// A companion or a root starts from white and 255. A parent that does not cascade is transparent
// to the chain: its own tint is left out, but what it inherited from above still goes on to its
// children.
void Node::inheritTint() {
    const Node* from = tree.parent && tree.parent->tree.companion != this ? tree.parent : nullptr;
    look.inheritedColor = !from ? white : from->look.cascades ? from->displayedColor() : from->look.inheritedColor;
    look.inheritedOpacity = !from ? 255 : from->look.cascades ? from->displayedOpacity() : from->look.inheritedOpacity;
    passTintDown();
}

void Node::passTintDown() {
    for (Node* child : tree.children)
        child->inheritTint();
}

void Node::setZ(int z) {
    look.z = z;
    if (tree.parent)
        tree.parent->tree.orderChanged = true;
}

void Node::setGlobalZ(float z) {
    look.globalZ = z;
    // The node's global z decides which of its children draw behind it, as well as its own place
    // under its parent, so both lists go stale.
    tree.orderChanged = true;
    if (tree.parent)
        tree.parent->tree.orderChanged = true;
}

void Node::addComponent(const Ref<Component>& component) {
    component->node = this;
    components.push_back(component);
    scheduleUpdate();
    // A node already on stage has had its own onEnter, so a late component is told here.
    if (stage.entered)
        component->onEnter();
}

const std::string& Node::extensionData() const {
    static const std::string none;
    const auto* data = component<ExtensionData>();
    return data ? data->text : none;
}

void Node::schedule(std::string_view key, Seconds interval, std::function<void()> callback) {
    agenda.setTimer(key, interval, true, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, Seconds delay, std::function<void()> callback) {
    agenda.setTimer(key, delay, false, std::move(callback));
}

TouchListener* Node::listen(TouchHandlers handlers) {
    TouchListener* listener = touchListeners.emplace_back(makeRef<TouchListener>(std::move(handlers)));
    listener->node = this;
    return listener;
}

void Node::stopListening(TouchListener* listener) {
    // Null, another node's listener and one already stopped all fall through. The back pointer is
    // cleared first, since the erase may release the last reference.
    if (listener && listener->node == this) {
        listener->node = nullptr;
        std::erase(touchListeners, listener);
    }
}

void Node::collectListeners(std::vector<Ref<TouchListener>>& found) {
    const auto& order = drawOrder();
    auto child = order.rbegin();
    // The children behind the parent come first in the draw order, so walking backwards meets them
    // last. The loop stops at the first of them, leaving the rest for after this node's own
    // listeners.
    for (; child != order.rend() && !(*child)->drawsBehindParent(); ++child)
        (*child)->collectListeners(found);
    if (isActive())
        found.insert(found.end(), touchListeners.begin(), touchListeners.end());
    for (; child != order.rend(); ++child)
        (*child)->collectListeners(found);
    if (tree.companion)
        tree.companion->collectListeners(found);
}

bool Node::drawsBehindParent() const {
    // Needs a parent. A child with z 5 and global z 0 still draws behind a parent whose global z
    // is 1.
    return look.z < 0 || look.globalZ < tree.parent->look.globalZ;
}

const std::vector<Node*>& Node::drawOrder() {
    if (tree.orderChanged) {
        // False sorts before true, so the children behind come first, and z orders each group. In
        // a tree without global z, z values 2, -1, 0 become -1, 0, 2. The sort must be stable to
        // keep equal ones in the order they were added.
        const auto layer = [](const Node* child) { return std::pair(!child->drawsBehindParent(), child->look.z); };
        tree.drawOrder.assign(tree.children.begin(), tree.children.end());
        if (!std::ranges::is_sorted(tree.drawOrder, {}, layer))
            std::ranges::stable_sort(tree.drawOrder, {}, layer);
        tree.orderChanged = false;
    }
    return tree.drawOrder;
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    // A hidden node hides its whole subtree, since its children are reached only from here.
    if (look.visible)
        drawWithChildren(renderer, parentToWorld * localToParent());
}

void Node::drawWithChildren(Renderer& renderer, const Transform& toWorld) {
    const auto& order = drawOrder();
    auto child = order.begin();
    for (; child != order.end() && (*child)->drawsBehindParent(); ++child)
        (*child)->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; child != order.end(); ++child)
        (*child)->visit(renderer, toWorld);
}

} // namespace engine
