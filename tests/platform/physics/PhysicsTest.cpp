/*
 * Runs a physics world frame by frame and compares where bodies end up with results worked out by
 * hand. Bodies are components of nodes: a test moves the nodes or sets velocities, lets frames
 * pass, and reads the outcome from the node, the body or a query for shapes at a point. Sixty
 * frames make one second, on which the expected distances rest.
 */
#include "physics/PhysicsWorld.h"
#include "support/BareScene.h"

using namespace engine;
using Kind = PhysicsBody::Kind;

namespace {

class Physics : public BareScene {
protected:
    Physics() { scene = create<PhysicsScene>(); }

    PhysicsWorld& world() { return *PhysicsWorld::of(*scene); }

    // The node is placed before it gets its body, so the body starts there. The pointer returned
    // is good only while the node keeps the component.
    PhysicsBody* addBody(Vec2 position, Kind kind, std::vector<PhysicsShape> shapes = {}) {
        Node* node = addTo(scene);
        node->setPosition(position);
        node->addComponent(makeRef<PhysicsBody>(kind, std::move(shapes)));
        return node->component<PhysicsBody>();
    }
    PhysicsBody* addBall(Vec2 position, CollisionFilter filter = {}) {
        PhysicsShape ball = PhysicsShape::circle(10, {});
        ball.filter = filter;
        return addBody(position, Kind::Dynamic, {ball});
    }
    static void runFor(int frames) {
        while (frames-- > 0)
            step();
    }
};

TEST(PhysicsStart, PrintsNothing) {
    testing::internal::CaptureStdout();
    { const PhysicsWorld world; }
    // Shows that the capture works: without this text, a broken capture would look the same as a
    // silent world.
    std::printf("mine");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "mine");
}

TEST_F(Physics, BodiesFallByTheirMotionAndFreezeAtSpeedZero) {
    world().setGravity({0, -100});
    PhysicsBody* falling = addBall({0, 0});
    PhysicsBody* limited = addBall({100, 0});
    PhysicsBody* drifting = addBall({200, 0});
    // Limits are magnitudes, as a file may give them.
    PhysicsBody* limitedBackwards = addBall({300, 0});
    limited->motion.velocityLimit = 20;
    limitedBackwards->motion.velocityLimit = -20;
    limitedBackwards->motion.angularVelocityLimit = -std::numeric_limits<float>::infinity();
    limitedBackwards->setAngularVelocity(3);
    drifting->motion = {.feelsGravity = false, .linearDamping = 2};
    drifting->setVelocity({100, 0});
    runFor(60);
    // Half of 100 times 1 s squared. Adding up velocities once a frame would give 49.2 or 50.8,
    // outside the tolerance.
    EXPECT_NEAR(falling->owner()->position().y, -50, 0.5);
    EXPECT_NEAR(limited->velocity().y, -20, 0.01);
    EXPECT_NEAR(limitedBackwards->velocity().y, -20, 0.01);
    EXPECT_EQ(limitedBackwards->angularVelocity(), 3);
    EXPECT_NEAR(drifting->velocity().x, 100 * std::exp(-2), 0.3);
    EXPECT_EQ(drifting->owner()->position().y, 0);

    world().setSpeed(0);
    const Vec2 frozen = falling->owner()->position();
    runFor(10);
    EXPECT_EQ(falling->owner()->position(), frozen);
}

TEST_F(Physics, ABodyIsCentredOnItsNodeAndFollowsTheTransformsAboveIt) {
    world().setGravity({});
    Node* holder = addTo(scene);
    holder->setPosition({100, 100});
    holder->setScale(2);
    Node* node = addTo(holder);
    node->setSize({40, 20});
    const auto body = makeRef<PhysicsBody>(Kind::Dynamic, PhysicsShape::box(node->size(), {.density = 0.5f}));
    node->addComponent(body);
    EXPECT_FLOAT_EQ(body->mass(), 80 * 40 * 0.5f);
    // At scale 2 the box covers (100, 100) to (180, 140), so this point lies just inside its far
    // corner and the next one just outside its left edge.
    EXPECT_EQ(world().shapesAt({179, 139}).size(), 1u);
    EXPECT_TRUE(world().shapesAt({99, 120}).empty());

    body->setMass(7);
    holder->setScale(4);
    EXPECT_EQ(world().shapesAt({259, 179}).size(), 1u);
    // A mass set by hand outlives the new scale; from the density it would now be 160 * 80 * 0.5 =
    // 6400.
    EXPECT_EQ(body->mass(), 7);

    // World units, not the holder's: in one second the centre goes from (180, 140) to (220, 140),
    // whatever the scale of 4. The body turns counterclockwise about that centre, which the node
    // counts as negative degrees.
    body->setVelocity({40, 0});
    body->setAngularVelocity(radians(90));
    runFor(60);
    EXPECT_NEAR(node->rotation(), -90, 0.1);
    EXPECT_NEAR((node->toWorld(node->size().center()) - Vec2{220, 140}).length(), 0, 0.1);

    // A place that is not a number is not followed: the body stays where it was.
    body->setVelocity({});
    body->setAngularVelocity(0);
    holder->setPosition({std::numeric_limits<float>::quiet_NaN(), 100});
    runFor(2);
    EXPECT_EQ(world().shapesAt({220, 140}).size(), 1u);
}

TEST_F(Physics, APinPullsWithinItsForceAndLeavesWithItsAnchor) {
    world().setGravity({});
    PhysicsBody* anchor = addBody({}, Kind::Static);
    // Both balls start in the same place; sharing a negative group keeps them from pushing each
    // other apart.
    PhysicsBody* strong = addBall({}, {.group = -1});
    PhysicsBody* weak = addBall({}, {.group = -1});
    ASSERT_TRUE(world().addJoint({anchor, strong}));
    ASSERT_TRUE(world().addJoint({.first = anchor, .second = weak, .maxForce = 10 * weak->mass()}));
    EXPECT_FALSE(world().addJoint({anchor, addBody({}, Kind::Static)}));

    anchor->owner()->setPosition({300, 0});
    runFor(60);
    EXPECT_NEAR(strong->owner()->position().x, 300, 1);
    // A force of 10 times the mass accelerates by 10, so one second covers 10 / 2 = 5.
    EXPECT_NEAR(weak->owner()->position().x, 5, 0.2);

    anchor->owner()->removeFromParent();
    EXPECT_TRUE(world().joints().empty());
    EXPECT_EQ(world().bodies().size(), 3u);
    runFor(1);
}

TEST_F(Physics, WallsStopWhatTheMasksLetThemAndAContactListenerMayRemoveABody) {
    world().setGravity({0, -500});
    addBody({}, Kind::Static, PhysicsShape::edgeBox({400, 200}, {}, 10));
    PhysicsBody* resting = addBall({-100, 0});
    PhysicsBody* ghost = addBall({0, 0}, {.collision = 0});
    // Held by a Ref, since the listener takes the node out of the scene during the step and it is
    // still compared there.
    const Ref<Node> fragile = addBall({100, 0}, {.contactTest = 1})->owner();
    int contacts = 0;
    const Subscription listener = world().contactBegan.subscribe([&](const PhysicsContact& contact) {
        ++contacts;
        EXPECT_TRUE(contact.involves(fragile));
        fragile->removeFromParent();
    });
    runFor(120);
    // The floor's centre line is at -100; half its thickness, 5, and the ball's radius, 10, bring
    // the resting centre to -85.
    EXPECT_NEAR(resting->owner()->position().y, -85, 0.5);
    EXPECT_LT(ghost->owner()->position().y, -500);
    EXPECT_EQ(contacts, 1);
}

} // namespace
