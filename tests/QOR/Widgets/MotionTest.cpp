#include "Widgets/QORHandCam.h"
#include "Widgets/QORScroll.h"
#include "device/Host.h"
#include "input/TouchDispatcher.h"
#include "support/BareScene.h"

using namespace engine;

using HandCam = BareScene;
using KineticScroll = BareScene;

TEST_F(HandCam, TakesOverTheChildrenAndSwaysAboutTheCentreWithoutDrifting) {
    auto* page = addTo(scene);
    auto* picture = addTo(page);
    auto* cam = create<QORHandCam>(page);
    EXPECT_EQ(picture->parent(), page->find("cam"));
    const Vec2 base = cam->position();
    EXPECT_NEAR(base.x, 1559.04, 0.01);
    EXPECT_NEAR(base.y, -2140.16, 0.01);

    cam->startMovement();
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
    auto now = 5000ms;
    host().clock = [&] { return now; };
    auto* text = addTo(scene);
    QORScroll* scroll = QORScroll::sharedQORScroll();
    scroll->initScroll(0, 0, -100, 200, 1, text);
    scene->listen({.began = std::bind_front(&QORScroll::onTouchBegan, scroll),
                   .moved = std::bind_front(&QORScroll::onTouchMoved, scroll),
                   .ended = std::bind_front(&QORScroll::onTouchEnded, scroll)});

    TouchDispatcher& touches = TouchDispatcher::instance();
    touches.dispatch(TouchPhase::Began, 0, {50, 100});
    touches.dispatch(TouchPhase::Moved, 0, {60, 110});
    now += 200ms;
    touches.dispatch(TouchPhase::Moved, 0, {90, 250});
    touches.dispatch(TouchPhase::Ended, 0, {90, 250});
    EXPECT_EQ(text->position(), (Vec2{0, 150}));

    scroll->update(1.f / 60);
    EXPECT_NEAR(text->position().y, 158.167, 0.001);
    for (int frame = 0; frame < 60; ++frame)
        scroll->update(1.f / 60);
    EXPECT_EQ(text->position(), (Vec2{0, 200}));
}
