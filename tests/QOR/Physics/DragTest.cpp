/*
 * Checks how fingers pull physics bodies about: which touches are taken, how joints come and go
 * with them, and which callbacks run. Each test puts nodes into the physics scene, wraps them in
 * draggable bodies and then plays touches and physics steps by hand. The number of joints in the
 * world serves as the number of drags under way. Touches carry an id, so several fingers can act
 * at once.
 */
#include "Physics/DraggableBox.h"
#include "Physics/PhysicsShapeCache.h"
#include "Physics/QORDraggableCustom.h"
#include "QOR/Physics/PhysicsStage.h"
#include "input/TouchDispatcher.h"

using namespace engine;

namespace {

class Drag : public PhysicsStage {
protected:
    // The anchor is the middle, so `at` is the centre: a 200 by 200 box at (400, 400) covers 300
    // to 500 on both axes.
    Node* boxNode(Vec2 at, Size size = {200, 200}, int z = 0) {
        Node* node = create<Node>();
        node->setSize(size);
        node->setAnchor({0.5f, 0.5f});
        node->setPosition(at);
        scene->addChild(node, z);
        return node;
    }
    // Counts the scene's direct children with a body that is not dynamic. The dragged boxes are
    // dynamic, so a count of 0 means that no fixed end of a drag was left behind.
    std::size_t anchors() const {
        return std::ranges::count_if(scene->children(), [](const Ref<Node>& child) {
            const auto* body = child->component<PhysicsBody>();
            return body && !body->isDynamic();
        });
    }
};

TEST_F(Drag, FingersOnTheBoxPullItAndOthersPassByUntouched) {
    Node* node = boxNode({400, 400});
    const Ref<DraggableBox> box = DraggableBox::create(node, scene, 1000000, 1);
    box->getPhysicsBody()->setMass(50000);
    int began = 0, moved = 0, ended = 0;
    box->setOnTouchBeganEventListener([&] { ++began; });
    box->setOnTouchMovedEventListener([&] { ++moved; });
    box->setOnTouchEndedEventListener([&] { ++ended; });
    int heardBeside = 0;
    // The counter is raised before the comparison, so the listener returns true for each touch it
    // hears. The subscription is kept in a variable to last for the whole test.
    const Subscription behind =
        TouchDispatcher::instance().listen({.began = [&](Touch&) { return ++heardBeside > 0; }}, 2);

    // The box ends at x = 500, so this finger lands 200 points beside it and must reach the
    // listener behind.
    down({700, 400}, 2);
    EXPECT_EQ(heardBeside, 1);
    EXPECT_EQ(began, 0);

    down({350, 400}, 0);
    down({450, 400}, 1);
    EXPECT_EQ(began, 2);
    EXPECT_EQ(heardBeside, 1) << "a claimed touch is swallowed";
    EXPECT_EQ(world().joints().size(), 2u);

    // Both fingers move by (300, 150) in all, to (650, 550) and (750, 550). Their middle is (700,
    // 550), where the box must settle, but it lags behind, so the 60 further steps let it catch
    // up.
    for (int frame = 1; frame <= 30; ++frame) {
        move({350 + 10.f * frame, 400 + 5.f * frame}, 0);
        move({450 + 10.f * frame, 400 + 5.f * frame}, 1);
        step();
    }
    EXPECT_GT(node->position().x, 550) << "it follows, slowed by its damping";
    step(60);
    EXPECT_NEAR(node->position().x, 700, 5);
    EXPECT_NEAR(node->position().y, 550, 5);
    EXPECT_GT(moved, 0);

    // One finger is lifted and the other cancelled, so both ways to end a drag are covered. Each
    // removes just its own joint.
    up(0);
    EXPECT_EQ(world().joints().size(), 1u);
    cancel(1);
    step();
    EXPECT_EQ(ended, 2) << "a cancelled touch ends the drag too";
    EXPECT_EQ(world().joints().size(), 0u);
    EXPECT_EQ(anchors(), 0u);
}

TEST_F(Drag, OnlyTheTopMostDraggableBodyIsTaken) {
    Node* lower = boxNode({400, 400}, {200, 200}, 1);
    Node* upper = boxNode({450, 400}, {200, 200}, 2);
    const Ref<DraggableBox> lowerBox = DraggableBox::create(lower, scene, 1000, 1);
    const Ref<DraggableBox> upperBox = DraggableBox::create(upper, scene, 1000, 1);
    int lowerTaken = 0, upperTaken = 0;
    lowerBox->setOnTouchBeganEventListener([&] { ++lowerTaken; });
    upperBox->setOnTouchBeganEventListener([&] { ++upperTaken; });

    // The lower box covers x from 300 to 500 and the upper one 350 to 550. The point 420 lies in
    // both and must go to the upper box alone; 320 lies only in the lower one.
    tap(Vec2{420, 400});
    tap(Vec2{320, 400});
    EXPECT_EQ(upperTaken, 1);
    EXPECT_EQ(lowerTaken, 1);
}

TEST_F(Drag, ACustomBodyRefusesDragsWhenToldAndReportsItsContacts) {
    writeBodies("bodies.plist", {{"crate", body({square(50)})}, {"ball", body({circle(20)})}});
    ASSERT_TRUE(PhysicsShapeCache::getInstance()->addShapesWithFile("bodies.plist"));
    Node* crate = boxNode({300, 300}, {100, 100});
    Node* ball = boxNode({500, 300}, {40, 40});
    // The body is stored as "crate" but asked for as "crate.png", so the lookup has to cope with
    // an image's file name.
    const Ref<QORDraggableCustom> dragged = QORDraggableCustom::create(crate, "crate.png", scene, 1000, 1);
    const Ref<QORDraggableCustom> other = QORDraggableCustom::create(ball, "ball", scene, 1000, 1);
    ASSERT_TRUE(dragged && other);
    int contacts = 0;
    dragged->setOnContactBeginEventListener(
        [&](const PhysicsContact& contact) { contacts += contact.involves(crate); });

    // A refused touch must make no joint at all; the same touch is then repeated with dragging
    // allowed.
    dragged->setCanDrag(false);
    down({300, 300});
    EXPECT_TRUE(world().joints().empty());
    up();

    dragged->setCanDrag(true);
    down({300, 300});
    ASSERT_EQ(world().joints().size(), 1u);
    EXPECT_EQ(world().joints().front().tag, QORDraggableCustom::jointTag);
    // The crate's right edge starts at 350 and the ball's left edge at 480. The finger goes on to
    // 700, so the crate has to run into the ball and push it beyond its start at 500.
    for (int frame = 1; frame <= 40; ++frame) {
        move({300 + 10.f * frame, 300});
        step();
    }
    up();
    EXPECT_GE(contacts, 1);
    EXPECT_GT(ball->position().x, 500);

    // A name the cache does not know gives null and a log line, not a draggable without a body.
    EXPECT_EQ(QORDraggableCustom::create(crate, "nothing", scene, 1000, 1), nullptr);
    EXPECT_THAT(trace, Has("log No physics body \"nothing\""));
}

} // namespace
