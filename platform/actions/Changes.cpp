// The actions that change a property of their node, or make a call.

#include "actions/Actions.h"

#include "scene/Node.h"

namespace engine {
namespace {

/// `begin` reads the node as the action starts, and returns what to do at each step.
template <class Begin>
class Change : public IntervalAction {
public:
    Change(Seconds duration, Begin beginning) : IntervalAction(duration), begin(std::move(beginning)) {}

private:
    // Runs at every start, so a step that is used again reads the node afresh and its old closure
    // is replaced. Until then `step` is empty, and onStep must not be called.
    void onStart() override { step.emplace(begin(target())); }
    void onStep(float fraction) override { (*step)(fraction); }

    Begin begin;
    std::optional<std::invoke_result_t<Begin, Node&>> step;
};

template <class Begin>
Step change(Seconds duration, Begin begin) {
    return makeRef<Change<Begin>>(duration, std::move(begin));
}

class Instant : public IntervalAction {
public:
    explicit Instant(std::function<void(Node&)> deed) : IntervalAction(0s), act(std::move(deed)) {}

private:
    void onStart() override { done = false; }
    // A run may step more than once, but the deed is done once. The flag is set before the call,
    // so a deed that leads back here does not repeat itself.
    void onStep(float) override {
        if (!std::exchange(done, true))
            act(target());
    }

    std::function<void(Node&)> act;
    bool done = false;
};

// A shift made by others is added to the origin. Along one axis, with origin 10 and distance 100,
// t = 0.5 puts the node at 60; if something moves it to 65, the origin becomes 15 and the move
// ends at 115.
auto moving(Node& node, Vec2 distance) {
    // Measured from where the last step left the node, so that rounding does not add up when nothing else moves it.
    return [&node, distance, origin = node.position(), left = node.position()](float t) mutable {
        origin += node.position() - left;
        left = origin + distance * t;
        node.setPosition(left);
    };
}

auto scaling(Node& node, Vec2 to) {
    return [&node, from = node.scaleXY(), to](float t) {
        node.setScale({std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)});
    };
}

auto turning(Node& node, float degrees) {
    return [&node, from = node.rotation(), degrees](float t) { node.setRotation(from + degrees * t); };
}

// The clamp keeps the conversion defined when the target or an eased fraction goes out of range: a
// target of 300 stops at 255. Fractions are cut off, so halfway from 0 to 255 is 127.
std::uint8_t blend(std::uint8_t from, int to, float t) {
    return static_cast<std::uint8_t>(
        std::clamp(std::lerp(static_cast<float>(from), static_cast<float>(to), t), 0.f, 255.f));
}

} // namespace

Step moveBy(Seconds duration, Vec2 distance) {
    return change(duration, [distance](Node& node) { return moving(node, distance); });
}

Step moveTo(Seconds duration, Vec2 position) {
    // The distance is fixed at the start, so a shift of 5 made by something else meanwhile leaves
    // the node 5 past the position.
    return change(duration, [position](Node& node) { return moving(node, position - node.position()); });
}

Step scaleTo(Seconds duration, float scale) {
    return scaleTo(duration, {scale, scale});
}

Step scaleTo(Seconds duration, Vec2 scale) {
    return change(duration, [scale](Node& node) { return scaling(node, scale); });
}

Step scaleBy(Seconds duration, float factor) {
    // The goal is fixed from the scale at the start. Scalings set absolute values, so two at once
    // overwrite each other instead of multiplying.
    return change(duration, [factor](Node& node) { return scaling(node, node.scaleXY() * factor); });
}

Step rotateTo(Seconds duration, float degrees) {
    // The remainder lies between -180 and 180. From 350 to 10 the difference of -340 becomes 20,
    // so the node turns forward and ends at 370, not 10.
    return change(duration,
                  [degrees](Node& node) { return turning(node, std::remainder(degrees - node.rotation(), 360.f)); });
}

Step rotateBy(Seconds duration, float degrees) {
    return change(duration, [degrees](Node& node) { return turning(node, degrees); });
}

Step fadeTo(Seconds duration, int opacity) {
    return change(duration, [opacity](Node& node) {
        return [&node, from = node.opacity(), opacity](float t) { node.setOpacity(blend(from, opacity, t)); };
    });
}

Step fadeIn(Seconds duration) {
    return fadeTo(duration, 255);
}

Step fadeOut(Seconds duration) {
    return fadeTo(duration, 0);
}

Step tintTo(Seconds duration, Color color) {
    return change(duration, [color](Node& node) {
        return [&node, from = node.color(), color](float t) {
            node.setColor({blend(from.r, color.r, t), blend(from.g, color.g, t), blend(from.b, color.b, t)});
        };
    });
}

Step delay(Seconds duration) {
    // The step does nothing; only the duration counts, as it holds up what follows in a sequence.
    return change(duration, [](Node&) { return [](float) {}; });
}

Step call(std::function<void()> callback) {
    return makeRef<Instant>([callback = std::move(callback)](Node&) {
        if (callback)
            callback();
    });
}

Step after(Seconds duration, std::function<void()> callback) {
    return sequence(delay(duration), call(std::move(callback)));
}

Step placeAt(Vec2 position) {
    // A move in progress takes the jump as a shift by others and carries on from the new place.
    return makeRef<Instant>([position](Node& node) { node.setPosition(position); });
}

Step removeSelf() {
    return makeRef<Instant>([](Node& node) { node.removeFromParent(); });
}

} // namespace engine
