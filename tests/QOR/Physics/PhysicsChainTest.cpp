/*
 * Checks a rope built from named nodes: how its parts are joined, how it hangs and swings, and how
 * touches beside it bring in a ball. The fixture loads the bodies for the part names into the
 * shared shape cache and then builds the chain from plain nodes. The tests read the result from
 * the world's pin joints, written as "first>second", where a finger's drag adds one joint of its
 * own. The bodies must be in the cache before a rope is built.
 */
#include "Physics/PhysicsShapeCache.h"
#include "Physics/QORPhysicsChain.h"
#include "QOR/Physics/PhysicsStage.h"

using namespace engine;

namespace {

class Rope : public PhysicsStage {
protected:
    // Only the head's body feels gravity; the links are made without it.
    Rope() {
        writeBodies(
            "rope.plist",
            {{"chain1", body({square(10)})}, {"chain2", body({circle(10)})}, {"head", body({circle(30)}, true)}});
        PhysicsShapeCache::getInstance()->addShapesWithFile("rope.plist");
    }
    // The cache is a single shared object, so the bodies would otherwise still be there for later
    // tests.
    ~Rope() override { PhysicsShapeCache::getInstance()->removeAllShapes(); }

    /// Hangs from (400, 900), the links 40 points apart downwards in the order of `names`.
    QORPhysicsChain* rope(std::initializer_list<const char*> names, bool withHead) {
        auto* chain = create<QORPhysicsChain>();
        const auto part = [chain](const char* name, Vec2 at) {
            Node* node = create<Node>();
            node->setName(name);
            node->setPosition(at);
            chain->addChild(node);
        };
        // With three links the anchor is at y = 900, the links at 860, 820 and 780, and the head
        // at 740 - 10 = 730. Without links the head is at 850.
        part("anchorPoint", {400, 900});
        float y = 860;
        for (const char* name : names) {
            part(name, {400, y});
            y -= 40;
        }
        if (withHead)
            part("head", {400, y - 10});
        part("headlamp", {100, 100}); // not a rope part, and it has no body
        chain->scheduleUpdate();
        // The parts are all added by now, because the tests read the joints right after this
        // without a step.
        scene->addChild(chain);
        return chain;
    }

    std::vector<std::string> joined() const {
        std::vector<std::string> pairs;
        for (const PinJoint& joint : physics->world().joints())
            pairs.push_back(joint.first->owner()->name() + ">" + joint.second->owner()->name());
        return pairs;
    }
};

TEST_F(Rope, LinksHangInTheOrderOfTheirNamesAndSwingUnderAFinger) {
    // The links are given out of order on purpose. They are joined by name compared as text, so
    // "chain10" comes before "chain2", whatever their heights.
    rope({"chain2", "chain10", "chain1"}, true);
    EXPECT_THAT(joined(),
                testing::ElementsAre("anchorPoint>chain1", "chain1>chain10", "chain10>chain2", "chain2>head"));
    // The stage starts without gravity, so this value comes from the rope.
    EXPECT_EQ(world().gravity(), (Vec2{0, -1700}));

    step(60);
    Node* head = scene->find("head") ? scene->find("head") : scene->children().back()->find("head");
    ASSERT_NE(head, nullptr);
    EXPECT_NEAR(head->position().x, 400, 5) << "it hangs still";

    // Touches are given in world points while the head's position is relative to its parent, so it
    // is converted first.
    const Vec2 grip = head->parent()->toWorld(head->position());
    down(grip);
    // Four joints hold the rope and the fifth belongs to the finger.
    EXPECT_EQ(joined().size(), 5u) << "the head's handle took the touch, not the rope";
    for (int frame = 1; frame <= 30; ++frame) {
        move(grip + Vec2{8.f * frame, 0});
        step();
    }
    EXPECT_GT(head->position().x, 500);
    up();
    EXPECT_EQ(joined().size(), 4u);
}

TEST_F(Rope, EmptySpaceBringsOneBallThatGoesBackWhenLifted) {
    QORPhysicsChain* chain = rope({"chain1", "chain2"}, false);
    // The ball is known by its body's tag, 144. The cast on the last return gives both returns of
    // the lambda the same type.
    const auto ball = [&] {
        for (Node* child : chain->children())
            if (auto* body = child->component<PhysicsBody>(); body && body->tag == 144)
                return child;
        return static_cast<Node*>(nullptr);
    };
    ASSERT_NE(ball(), nullptr);
    // With no finger down the ball waits at (-50, -50).
    EXPECT_EQ(ball()->position(), (Vec2{-50, -50}));

    down({700, 700}, 0);
    EXPECT_NE(scene->find("mouse"), nullptr);
    EXPECT_EQ(ball()->position(), (Vec2{700, 700}));
    // The second finger also lands on empty space, but the ball stays with the first. The three
    // joints are two for the rope and one for the drag.
    down({200, 700}, 1);
    EXPECT_EQ(ball()->position(), (Vec2{700, 700})) << "one ball drag at a time";
    EXPECT_EQ(joined().size(), 3u);

    // Pulling the ball for 20 steps sets it moving, so the zero velocity checked below shows that
    // it was stopped on its way back.
    move({520, 760}, 0);
    step(20);
    up(0);
    up(1);
    step();
    EXPECT_EQ(scene->find("mouse"), nullptr);
    EXPECT_EQ(ball()->position(), (Vec2{-50, -50}));
    EXPECT_EQ(ball()->component<PhysicsBody>()->velocity(), (Vec2{}));
    EXPECT_EQ(joined().size(), 2u);
}

TEST_F(Rope, EachFrameSlowsLinksAndHeadByFixedAmountsWithoutCrossingZero) {
    QORPhysicsChain* chain = rope({"chain1"}, true);
    auto* link = chain->find("chain1")->component<PhysicsBody>();
    auto* head = chain->find("head")->component<PhysicsBody>();
    // One update takes 1 off each velocity component towards zero and stops there: 0.5 becomes 0,
    // -3 becomes -2. The spin falls by 0.1 for the head, from 0.25 to 0.15, while the link's 0.15
    // ends at 0. Calling update directly keeps the physics step out of these numbers.
    link->setVelocity({0.5f, -3});
    link->setAngularVelocity(0.15f);
    head->setVelocity({-2, 0});
    head->setAngularVelocity(0.25f);

    chain->update(1.0f / 60);
    EXPECT_EQ(link->velocity(), (Vec2{0, -2}));
    EXPECT_EQ(link->angularVelocity(), 0);
    EXPECT_EQ(head->velocity(), (Vec2{-1, 0}));
    EXPECT_NEAR(head->angularVelocity(), 0.15f, 1e-6);
}

TEST_F(Rope, ARopeWithoutLinksLeavesItsHeadFree) {
    // With no link between them the head is not tied to the anchor either, so it drops from its
    // start at y = 850.
    rope({}, true);
    EXPECT_TRUE(joined().empty());
    step(30);
    Node* head = scene->children().back()->find("head");
    EXPECT_LT(head->position().y, 700) << "it falls";
}

} // namespace
