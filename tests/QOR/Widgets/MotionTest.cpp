/*
 * Drives a swaying camera node by frame steps and a shared kinetic scroll by touches, on a bare
 * scene. The camera takes a page's children under itself and sways about a base position once
 * started. For the scroll the clock is replaced by a counter, so that a stroke's speed follows
 * from its distance and a given time; updates after the finger lifts then show the glide.
 */
#include "Widgets/QORHandCam.h"
#include "Widgets/QORScroll.h"
#include "device/Host.h"
#include "input/TouchDispatcher.h"
#include "support/BareScene.h"

using namespace engine;

using HandCam = BareScene;

namespace {

class KineticScroll : public BareScene {
protected:
    /// A new node that the scroll moves, with the scene's touches going to the scroll and time standing still.
    Node* scrolled(float lowerX, float upperX, float lowerY, float upperY) {
        host().clock = [this] { return now; };
        Node* node = addTo(scene);
        scroll->initScroll(lowerX, upperX, lowerY, upperY, 1, node);
        scene->listen({.began = std::bind_front(&QORScroll::onTouchBegan, scroll),
                       .moved = std::bind_front(&QORScroll::onTouchMoved, scroll),
                       .ended = std::bind_front(&QORScroll::onTouchEnded, scroll)});
        return node;
    }
    static void touch(TouchPhase phase, Vec2 at) { TouchDispatcher::instance().dispatch(phase, 0, at); }
    /// Down, a first move, and `taken` later a last move where the finger lifts.
    void stroke(Vec2 down, Vec2 first, Vec2 last, std::chrono::milliseconds taken) {
        touch(TouchPhase::Began, down);
        touch(TouchPhase::Moved, first);
        // Time passes just between the two moves, so the glide speed comes from their distance,
        // not from where the finger came down.
        now += taken;
        touch(TouchPhase::Moved, last);
        touch(TouchPhase::Ended, last);
    }

    std::chrono::milliseconds now = 5000ms;
    QORScroll* const scroll = QORScroll::sharedQORScroll();
};

} // namespace

TEST_F(HandCam, TakesOverTheChildrenAndSwaysAboutTheCentreWithoutDrifting) {
    auto* page = addTo(scene);
    auto* picture = addTo(page);
    auto* cam = create<QORHandCam>(page);
    EXPECT_EQ(picture->parent(), page->find("cam"));
    const Vec2 base = cam->position();
    // The base keeps the page's centre in place for scale 1.03 about the anchor (1, -1): 0.5 + 0.5
    // * 1.03 = 1.015 of the width 1536, and 0.5 - 1.5 * 1.03 = -1.045 of the height 2048.
    EXPECT_NEAR(base.x, 1559.04, 0.01);
    EXPECT_NEAR(base.y, -2140.16, 0.01);

    cam->startMovement();
    // Holds the greatest distance from the base to either side and the greatest turn, so a slow
    // drift would push it past the tolerances.
    Vec3 farthest;
    for (int frame = 0; frame < 3600; ++frame) {
        step();
        const Vec2 offset = cam->position() - base;
        farthest = {std::max(farthest.x, std::abs(offset.x)), std::max(farthest.y, std::abs(offset.y)),
                    std::max(farthest.z, std::abs(cam->rotation()))};
    }
    EXPECT_NEAR(farthest.x, 3.61, 1);
    EXPECT_NEAR(farthest.y, 4.65, 1.5);
    EXPECT_NEAR(farthest.z, 0.221, 0.08);
}

namespace {

struct Counter : Node {
    int steps = 0;
    void update(float) override { ++steps; }
};

} // namespace

TEST_F(HandCam, KeepsTheChildrensOrderAndTheirFrameStepsAndStandsStillUntilStarted) {
    auto* page = addTo(scene);
    auto* first = addTo<Counter>(page);
    auto* second = addTo<Counter>(page);
    // Just the first child asks for frame steps; the second gets them by being moved.
    first->scheduleUpdate();
    auto* cam = create<QORHandCam>(page);
    ASSERT_EQ(page->children().size(), 1u);
    ASSERT_EQ(cam->children().size(), 2u);
    EXPECT_EQ(cam->children()[0].get(), first);
    EXPECT_EQ(cam->children()[1].get(), second);
    EXPECT_FLOAT_EQ(cam->scale(), 1.03f);
    EXPECT_EQ(cam->anchor(), (Vec2{1, -1}));

    const Vec2 still = cam->position();
    for (int frame = 0; frame < 10; ++frame)
        step();
    EXPECT_EQ(cam->position(), still);
    EXPECT_EQ(first->steps, 10);
    EXPECT_EQ(second->steps, 10) << "every moved node steps each frame";

    cam->setHandPosition({0.5f, 0.5f});
    EXPECT_NEAR(cam->position().x, 768, 0.01);
    EXPECT_NEAR(cam->position().y, 1024, 0.01);
    EXPECT_EQ(create<QORHandCam>(nullptr), nullptr);
}

TEST_F(KineticScroll, GlidesOnAtTheStrokesSpeedUpToTheLimit) {
    Node* text = scrolled(0, 0, -100, 200);
    stroke({50, 100}, {60, 110}, {90, 250}, 200ms);
    EXPECT_EQ(text->position(), (Vec2{0, 150}));

    scroll->update(1.f / 60);
    // The last move covers 140 points in 0.2 s, 700 a second, and 0.7 of that, 490, goes into the
    // glide: 490 / 60 = 8.167 on top of 150.
    EXPECT_NEAR(text->position().y, 158.167, 0.001);
    for (int frame = 0; frame < 60; ++frame)
        scroll->update(1.f / 60);
    EXPECT_EQ(text->position(), (Vec2{0, 200}));
}

TEST_F(KineticScroll, LeavesAnAxisThatIsOffAloneAndStopsGlidingAtATouch) {
    Node* text = scrolled(0, 0, -1500, 0);
    stroke({100, 100}, {300, 90}, {300, 40}, 100ms);
    EXPECT_EQ(text->position(), (Vec2{0, -60}));
    scroll->update(1.f / 60);
    EXPECT_EQ(text->position().x, 0);
    EXPECT_NEAR(text->position().y, -65.833, 0.001) << "350 points a second, downwards";

    touch(TouchPhase::Began, {300, 40});
    const Vec2 caught = text->position();
    scroll->update(1.f / 60);
    EXPECT_EQ(text->position(), caught);

    // The finger is still down here, so the move that follows reaches a scroll whose bounds have
    // become equal on both axes.
    scroll->initScroll(0, 0, 0, 0, 1, text);
    touch(TouchPhase::Moved, {200, 300});
    touch(TouchPhase::Ended, {200, 300});
    scroll->update(1.f / 60);
    EXPECT_EQ(text->position(), caught) << "with both axes off nothing moves";
}
