/*
 * Checks small helpers for numbers, positions, particles and sprite frames, then the pausing of a
 * whole node tree and the trail of fading ghosts behind a skeleton. The fixture loads a skeleton
 * into a named holder and counts the ghosts in the scene. Time moves only through explicit steps
 * and waits, so a test can compare animation times before and after.
 */
#include "Utils/QORUtilities.h"
#include "Utils/QORMask.h"
#include "Utils/QORSpine.h"
#include "Widgets/Ghosting.h"
#include "support/Stage.h"

using namespace engine;

namespace {

class Utilities : public Stage {
protected:
    Utilities() { useSampleBook(); }

    /// The skeleton of page 33's window, in a holder that bears its name, playing on tracks 1 and 2.
    Skeleton* window(Vec2 at) {
        Node* holder = add<Node>();
        holder->setName("spine_grevel_p33_window");
        holder->setPosition(at);
        Skeleton* skeleton = QORSpine::loadSpineNamed(holder->name());
        holder->addChild(skeleton);
        skeleton->loop(1, "repose");
        skeleton->loop(2, "wenna_start");
        return skeleton;
    }
    // Looks only at the scene's direct children. The source skeleton sits inside its holder, so it
    // is not counted among the ghosts.
    int ghosts() const {
        return static_cast<int>(std::ranges::count_if(
            scene->children(), [](const Ref<Node>& child) { return dynamic_cast<Skeleton*>(child.get()) != nullptr; }));
    }
};

// Records the length of each update, so a test can tell both how often and by how much a node was
// advanced.
struct Counter : Node {
    std::vector<float> steps;
    void update(float dt) override { steps.push_back(dt); }
};

} // namespace

TEST(UtilityNumbers, MapAndPlace) {
    EXPECT_EQ(QORUtilities::mapValue(5, 0, 10, 100, 200), 150);
    // Values outside the range are not clamped: 15 lies half a range beyond 10 and gives 250. An
    // empty range gives the lower output bound, where the plain formula would divide by zero.
    EXPECT_EQ(QORUtilities::mapValue(15, 0, 10, 100, 200), 250);
    EXPECT_EQ(QORUtilities::mapValue(3, 4, 4, 100, 200), 100) << "an empty range";
    EXPECT_EQ(QORUtilities::lerp(2, 4, 0.25f), 2.5f);

    const Ref<Node> node = makeRef<Node>();
    node->setSize({100, 50});
    node->setAnchor({0.5f, 0.5f});
    // The anchor lies at (50, 25) in a node of 100 by 50, so (60, 30) is (10, 5) away from it.
    EXPECT_EQ(QORUtilities::getRelativePositionToAnchorPoint(node, {60, 30}), (Vec2{10, 5}));
}

TEST_F(Utilities, FastForwardsNodesAndFindsOnlyCachedFrames) {
    Counter* one = add<Counter>();
    Counter* two = add<Counter>();
    QORUtilities::updateParticles({one, two}, 3, 0.1f);
    QORUtilities::updateParticles({}, 3, 0.1f);
    // Zero steps add nothing, so the second counter still has the three from the first call.
    QORUtilities::updateParticle(two, 0, 0.1f);
    EXPECT_THAT(one->steps, testing::ElementsAre(0.1f, 0.1f, 0.1f));
    EXPECT_EQ(two->steps.size(), 3u);

    EXPECT_TRUE(QORSpriteSheet::getFrames("frame_%02d.png", 0, 1).empty());
    // A range whose end lies before its start gives an empty list.
    EXPECT_TRUE(QORSpriteSheet::getFrames("frame_%02d.png", 3, 1).empty());
    EXPECT_THAT(trace, Has("log No sprite frame frame_01.png"));
}

TEST_F(Utilities, PausingATreeAlsoFreezesAMasksStencil) {
    auto* mask = create<QORMask>();
    Skeleton* stencil = QORSpine::loadSpineNamed("spine_grevel_p33_window");
    stencil->setName("mask");
    stencil->loop(1, "repose");
    mask->addChild(stencil);
    Counter* inside = create<Counter>();
    mask->addChild(inside);
    scene->addChild(mask);
    inside->scheduleUpdate(); // the mask's taking in stopped it
    step();

    QORUtilities::pauseChildren(scene, true);
    // Both values are taken after the pause, so the ten steps that follow must leave them exactly
    // as they are.
    const Seconds frozen = stencil->current(1).time();
    const std::size_t steps = inside->steps.size();
    step(10);
    EXPECT_EQ(stencil->current(1).time(), frozen);
    EXPECT_EQ(inside->steps.size(), steps);

    QORUtilities::pauseChildren(scene, false);
    step(10);
    EXPECT_GT(stencil->current(1).time(), frozen);
    EXPECT_GT(inside->steps.size(), steps);
}

TEST_F(Utilities, AStoppedTrailLeavesOneFrozenGhostAtItsParentsOriginThatFades) {
    Skeleton* source = window({600, 600});
    step(20);
    auto* trail = create<Ghosting>(source);
    scene->addChild(trail);
    // The trail is stopped before any frame has passed, and one ghost is still expected.
    trail->stopEffect();
    ASSERT_EQ(ghosts(), 1);
    auto* ghost = dynamic_cast<Skeleton*>(scene->children().back().get());
    // The source's holder is at (600, 600), yet the ghost's own position is zero. It copies the
    // source's animation times and starts at opacity 20.
    EXPECT_EQ(ghost->position(), (Vec2{}));
    EXPECT_EQ(ghost->opacity(), 20);
    EXPECT_EQ(ghost->current(2).time(), source->current(2).time());
    const Seconds pose = ghost->current(1).time();

    wait(1s);
    EXPECT_EQ(ghost->current(1).time(), pose) << "the ghost keeps its pose";
    EXPECT_LT(ghost->opacity(), 20);
    // The ghost is still there after 1 second and gone after 2.2 in all; its fade has to end in
    // between.
    wait(1.2s);
    EXPECT_EQ(ghosts(), 0);
}

TEST_F(Utilities, ATrailMakesGhostsOnlyWhileItAndItsSkeletonAreOnStage) {
    Skeleton* source = window({600, 600});
    auto* trail = create<Ghosting>(source);
    scene->addChild(trail);
    wait(0.5s);
    EXPECT_GT(ghosts(), 10);

    // Taking away the holder takes the source off the stage while the trail remains. The wait
    // outlasts a ghost's fade, so a count of 0 means that no new ones were made in the meantime.
    source->parent()->removeFromParent();
    wait(2.1s);
    EXPECT_EQ(ghosts(), 0);
    trail->removeFromParent();
    wait(0.5s);
    EXPECT_EQ(ghosts(), 0);

    EXPECT_EQ(create<Ghosting>(nullptr), nullptr);
}
