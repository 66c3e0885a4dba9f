/*
 * Moves parallax layers by finger and by a tilt sensor with set readings, and checks where they
 * end up. A widget gathers its children under one layer node when it is given their ratios; that
 * node then moves within bounds, and the children follow in proportion. QORParallax2 tilts even
 * while a finger is down, QORParallax waits until it lifts.
 */
#include "Widgets/QORParallax.h"
#include "Widgets/QORParallax2.h"
#include "device/Host.h"
#include "input/TouchDispatcher.h"
#include "skeleton/Skeleton.h"
#include "support/BareScene.h"

using namespace engine;

namespace {

// Answers the calls that would go to Java. Starting and stopping the gyroscope is recorded in the
// flag; a name other than getDataX returns y, the start and stop calls included.
struct Sensor : JavaSide {
    JavaValue call(const JavaMethod& method, std::span<const JavaValue>) override {
        if (method.name.ends_with("Gyroscope"))
            on = method.name.starts_with("start");
        return method.name == "getDataX" ? x : y;
    }

    float x = 0;
    float y = 0;
    bool on = false;
};

struct SkeletonView : Node {
    // Adds a skeleton at every entry, so a second entry while the widget rearranges its children
    // would leave two.
    void onEnter() override {
        Node::onEnter();
        addChild(create<Skeleton>());
    }
    void update(float) override { ++updates; }

    int updates = 0;
};

class Parallax : public BareScene {
protected:
    Parallax() { host().java = sensor; }

    static void touch(TouchPhase phase, Vec2 at = {}) { TouchDispatcher::instance().dispatch(phase, 0, at); }

    const std::shared_ptr<Sensor> sensor = std::make_shared<Sensor>();
    const QORTiltMover::Tuning tuning{.maxRight = 10,
                                      .maxLeft = -10,
                                      .maxTop = 50,
                                      .maxBottom = -50,
                                      .sensitivity = 0.5f,
                                      .deadZone = 0.25f,
                                      .useFinger = true};
};

} // namespace

TEST_F(Parallax, LayersKeepTheirPlacesAndOneSkeletonThenFollowTheirRatios) {
    auto* widget = addTo<QORParallax2>(scene);
    widget->setPosition({100, 0});
    auto* far = addTo(widget);
    auto* near = addTo<SkeletonView>(widget);
    auto* withoutRatio = addTo(widget);
    widget->initWithRatios({{0, 0}, {2, 2}}, tuning);
    step();
    EXPECT_EQ(far->toWorld({}), (Vec2{100, 0}));
    EXPECT_EQ(near->toWorld({}), (Vec2{100, 0}));
    EXPECT_EQ(near->children().size(), 1u);
    EXPECT_EQ(near->updates, 1);

    touch(TouchPhase::Began);
    touch(TouchPhase::Moved, {30, 30});
    EXPECT_EQ(far->toWorld({}), (Vec2{100, 0}));
    // The finger moves 30 both ways, the layer (10, 30) because of the right bound, and ratio 2
    // makes that (20, 60). A child beyond the list of ratios follows the layer one to one.
    EXPECT_EQ(near->toWorld({}), (Vec2{120, 60}));
    EXPECT_EQ(withoutRatio->toWorld({}), (Vec2{110, 30}));
}

TEST_F(Parallax, TiltMovesByTheFrameBeyondTheDeadZoneUntilThePageLeaves) {
    auto* widget = addTo<QORParallax2>(scene);
    widget->scheduleUpdate();
    widget->setMultiplierXDevice(-8);
    widget->initWithRatios({}, tuning);
    sensor->x = 0.25f;
    sensor->y = 0.5f;

    touch(TouchPhase::Began);
    step(1);
    // The x reading of 0.25 is just the dead zone and moves nothing; the y reading of 0.5 exceeds
    // it and drives the layer sideways.
    EXPECT_EQ(widget->layerNode->position(), (Vec2{-2, 0}));
    widget->canMove = false;
    step();
    EXPECT_EQ(widget->layerNode->position(), (Vec2{-2, 0}));
    touch(TouchPhase::Ended);

    EXPECT_TRUE(sensor->on);
    widget->removeFromParent();
    EXPECT_FALSE(sensor->on);
}

TEST_F(Parallax, TheOlderLayerTellsItsChildrenAndPausesUnderAFinger) {
    struct Told : QORParallaxChild {
        void addedToParallax() override { ++times; }
        int times = 0;
    };
    auto* widget = addTo<QORParallax>(scene);
    widget->scheduleUpdate();
    auto* direct = addTo<Told>(addTo(widget));
    auto* deeper = addTo<Told>(direct);
    widget->initWithRatios({{1, 1}}, tuning);
    // The news goes one level below the layers: direct is told, its own child is not.
    EXPECT_EQ(std::pair(direct->times, deeper->times), std::pair(1, 0));

    sensor->x = 1;
    touch(TouchPhase::Began);
    step();
    touch(TouchPhase::Ended);
    step();
    EXPECT_EQ(widget->layerNode->position(), (Vec2{0, 5}));
}

TEST_F(Parallax, AnInvertedFingerPushesTheOtherWayAndEveryMoveKeepsToTheBounds) {
    auto* widget = addTo<QORParallax2>(scene);
    widget->initWithRatios({}, tuning);
    widget->setInvertFingerDirection(true);
    touch(TouchPhase::Began);
    touch(TouchPhase::Moved, {4, 6});
    EXPECT_EQ(widget->layerNode->position(), (Vec2{-4, -6}));

    widget->setMaxLeft(-3);
    touch(TouchPhase::Moved, {8, 8});
    // Inverted, the finger's (8, 8) means -8 both ways; x stops at the new left bound of -3.
    EXPECT_EQ(widget->layerNode->position(), (Vec2{-3, -8}));
    widget->vibrateTo({100, -100});
    EXPECT_EQ(widget->layerNode->position(), (Vec2{10, -50}));
    touch(TouchPhase::Ended);
}
