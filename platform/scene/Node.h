#pragma once

#include "actions/Agenda.h"
#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Object.h"
#include "input/TouchListener.h"
#include "scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Renderer;

/// Makes a node and runs its set-up; null when that fails. It is gone at the end of the frame unless a parent or a
/// Ref has taken it.
template <class T, class... Args>
T* create(Args&&... args) {
    const Ref<T> node = makeRef<T>(std::forward<Args>(args)...);
    if (!node->init())
        return nullptr;
    holdUntilFrameEnd(node);
    return node;
}

/// An element of the scene graph. y is up, angles are clockwise degrees, and a parent owns its children.
class Node : public Object {
public:
    using Children = std::vector<Ref<Node>>;

    Node();
    ~Node() override;

    /// The set-up. For a node from a scene file it runs before the name, the properties and the children exist.
    virtual bool init() { return true; }

    const std::string& name() const { return identity.name; }
    void setName(std::string_view name) { identity.name = name; }
    int tag() const { return identity.tag; }
    void setTag(int tag) { identity.tag = tag; }

    // Place

    Vec2 position() const { return place.position; }
    void setPosition(Vec2 position);
    void setX(float x) { setPosition({x, position().y}); }
    void setY(float y) { setPosition({position().x, y}); }

    /// The x scale.
    float scale() const { return place.scale.x; }
    Vec2 scaleXY() const { return place.scale; }
    void setScale(float scale) { setScale({scale, scale}); }
    void setScale(Vec2 scale);

    float rotation() const { return place.rotation; }
    void setRotation(float degrees);

    /// The point that stands at the position, as a fraction of the size.
    Vec2 anchor() const { return place.anchor; }
    void setAnchor(Vec2 anchor);

    Size size() const { return place.size; }
    virtual void setSize(Size size);

    /// Axis-aligned, in the parent's space.
    virtual Rect boundingBox() const;

    const Transform& localToParent() const;
    Transform localToWorld() const;
    Vec2 toWorld(Vec2 local) const { return localToWorld() * local; }
    Vec2 toLocal(Vec2 world) const { return localToWorld().inverse() * world; }

    // Look

    bool isVisible() const { return look.visible; }
    void setVisible(bool visible) { look.visible = visible; }
    std::uint8_t opacity() const { return look.opacity; }
    /// Clamped to 0..255.
    void setOpacity(int opacity);
    Color color() const { return look.color; }
    void setColor(Color color);

    /// Whether this node's colour and opacity also apply to all its descendants. On for nodes from a scene file.
    void setCascades(bool cascades);
    std::uint8_t displayedOpacity() const { return modulate(look.opacity, look.inheritedOpacity); }
    Color displayedColor() const { return modulate(look.color, look.inheritedColor); }

    /// Siblings draw by rising z, then in the order they were added; those below 0 draw behind their parent.
    int z() const { return look.z; }
    void setZ(int z);

    /// A child whose global z is lower than its parent's draws just behind that parent.
    float globalZ() const { return look.globalZ; }
    void setGlobalZ(float z);

    // Tree

    Node* parent() const { return tree.parent; }
    /// In the order they were added. Copy the list before walking it with code that adds or removes.
    virtual const Children& children() const { return tree.children; }

    /// On stage, the child enters inside this call. Null is ignored; a child that has a parent is taken from it.
    virtual void addChild(Node* child);
    void addChild(Node* child, int z);

    enum class Cleanup { Yes, No };

    /// The child leaves the stage and lives until the frame ends. See stopSubtree for the clean-up.
    virtual void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);

    /// The node at a path of child names ("container/door"); null when it is absent or no T. For optional nodes.
    template <class T = Node>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(descendantAt(path));
    }

    /// Like find, but never null: an absent node is reported, and the result is then a blank T that never enters the
    /// stage, so that whatever is done to it comes to nothing.
    template <class T = Node>
    T* require(std::string_view path) {
        if (T* found = find<T>(path))
            return found;
        return static_cast<T*>(standIn(path, typeid(T), []() -> Ref<Node> { return makeRef<T>(); }));
    }

    /// How many nodes exist in the process.
    static int liveCount();

    Node* findByTag(int tag) const;

    // Components

    /// Attaching a component also schedules the node's per-frame work.
    void addComponent(const Ref<Component>& component);

    template <class T>
    T* component() const {
        for (Component* candidate : components)
            if (T* found = dynamic_cast<T*>(candidate))
                return found;
        return nullptr;
    }

    /// Empty when the node has none.
    const std::string& extensionData() const;

    // Stage. An override calls the base, which passes the hook on to the children.

    bool isOnStage() const { return stage.entered; }
    virtual void onEnter();
    virtual void onEnterTransitionFinished();
    virtual void onExitTransitionStarted();
    virtual void onExit();

    // Time. All of it waits while the node is off stage or paused.

    /// The per-frame work.
    virtual void update(float /*dt*/) {}
    void scheduleUpdate() { agenda.setUpdating(true); }
    void unscheduleUpdate() { agenda.setUpdating(false); }

    void run(Ref<Action> action, int tag = Agenda::noTag) { agenda.run(std::move(action), tag); }
    /// Stops the oldest action with this tag, if any. An action that is held is stopped through Action::stop.
    void stopAction(int tag) { agenda.stopAction(tag); }
    void stopAllActions() { agenda.stopAllActions(); }
    int runningActionCount() const { return agenda.runningActionCount(); }

    /// Timers are not actions: stopAllActions spares them. A timer replaces an earlier one of the same key.
    void schedule(std::string_view key, Seconds interval, std::function<void()> callback);
    void scheduleOnce(std::string_view key, Seconds delay, std::function<void()> callback);
    void unschedule(std::string_view key) { agenda.removeTimer(key); }

    /// The clean-up: stops the actions, timers and per-frame work of this node and all below it.
    void stopSubtree();

    /// Holds this node's actions, timers, per-frame work and touch listeners, but not its children's.
    void setPaused(bool paused) { stage.paused = paused; }
    bool isActive() const { return stage.entered && !stage.paused; }

    // Touch

    /// The listener hears touches in the order of the drawing, front first, while the node is active.
    TouchListener* listen(TouchHandlers handlers);
    void stopListening(TouchListener* listener);

    /// Appends the listeners of the active nodes of this subtree, front first.
    void collectListeners(std::vector<Ref<TouchListener>>& found);

    // Drawing

    /// Draws the subtree.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);

protected:
    /// Draws this node alone.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}

    /// The children behind, this node, the children in front: for overrides of visit that wrap the drawing.
    void drawWithChildren(Renderer& renderer, const Transform& toWorld);

    /// A node that enters, leaves and is cleaned up with this one, but is not among its children and is not drawn.
    Node* companion() const { return tree.companion; }
    void setCompanion(Node* node);

    /// Asks for onMoved whenever this node or an ancestor moves or changes parent. Call it from the constructor.
    void followMoves() { tree.moveFollowers = 1; }
    virtual void onMoved() {}

private:
    Node* descendantAt(std::string_view path) const;
    Node* standIn(std::string_view path, const std::type_info& type, Ref<Node> (*make)());
    void adopt(Node& node);
    void disown(Node& node);
    void announceMove();
    void inheritTint();
    void passTintDown();
    bool drawsBehindParent() const;
    const std::vector<Node*>& drawOrder();

    template <class Visit>
    void forEachDependant(Visit each);

    struct {
        std::string name;
        int tag = 0;
    } identity;

    struct {
        Vec2 position;
        Vec2 scale{1, 1};
        float rotation = 0;
        Vec2 anchor;
        Size size;
        mutable Transform toParent;
        mutable bool changed = false;
    } place;

    struct {
        bool visible = true;
        bool cascades = false;
        Color color;
        Color inheritedColor;
        std::uint8_t opacity = 255;
        std::uint8_t inheritedOpacity = 255;
        int z = 0;
        float globalZ = 0;
    } look;

    struct {
        Node* parent = nullptr;
        Children children;
        Ref<Node> companion;
        Children standIns;
        std::vector<Node*> drawOrder;
        bool orderChanged = false;
        int moveFollowers = 0; ///< In this subtree, so that moving any other subtree costs nothing.
    } tree;

    struct {
        bool entered = false;
        bool settled = false; ///< The enter transition has finished.
        bool paused = false;
        bool beingRemoved = false;
    } stage;

    std::vector<Ref<Component>> components;
    std::vector<Ref<TouchListener>> touchListeners;
    Agenda agenda{*this};
};

} // namespace engine
