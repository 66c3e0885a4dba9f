/*
 * Drives a node that can be dragged and turned on a story page, with scripted touches and with
 * gestures handed straight to it. The scripts go through the book, so a finger on the node also
 * competes with page swipes and with a sibling node. Results are read from the node's position and
 * rotation and from the trace.
 */
#include "Gestures/prefab_gestures.h"
#include "support/Book.h"

using namespace engine;

namespace {

/// A prefab on the page, whose box is 200 points wide about (768, 1000).
class Prefab : public Book {
protected:
    void SetUp() override {
        openStory(15);
        prefab = create<prefab_gestures>();
        Node* box = create<Node>();
        box->setSize({200, 200});
        box->setAnchor({0.5f, 0.5f});
        prefab->addChild(box);
        prefab->setPosition({768, 1000});
        node(".").addChild(prefab);
        mark();
    }

    prefab_gestures* prefab = nullptr;
};

} // namespace

TEST_F(Prefab, OneFingerDragsItWithinTheScreenOnly) {
    prefab->setName("imagen1");
    play("down 768 1000; move 868 1100");
    EXPECT_EQ(prefab->position(), (Vec2{868, 1100}));
    EXPECT_THAT(trace, HasTimes("log \"imagen1\" has no sibling to pair with, so it drags alone", 1));

    // Past the right edge it only rises; past the corner it stays.
    prefab->setPosition({1500, 1000});
    // The axes are limited apart from each other: the 100 points to the right are refused whole,
    // not cut at the edge, while the 50 upwards are taken.
    play("up 0; down 1500 1000 1; move 1600 1050 1");
    EXPECT_EQ(prefab->position(), (Vec2{1500, 1050}));
    prefab->setPosition({1500, 2000});
    play("move 1600 2100 1");
    EXPECT_EQ(prefab->position(), (Vec2{1500, 2000}));
    play("up 1");
}

TEST_F(Prefab, AFingerOnItStopsSwipingUntilItIsLiftedOrCancelled) {
    // The swipe passes at y 300, well below the node's box, so it is the finger resting on the
    // node that holds the page.
    play("down 768 1000 1; swipe 1400 300 200 300 0.2; wait 1.5");
    EXPECT_THAT(trace, Lacks("page"));

    allowMissing();
    play("cancel 1; swipe 1400 300 200 300 0.2; await page");
    EXPECT_THAT(trace, Has("page"));
}

TEST_F(Prefab, OfAPairOnlyTheFrontOneHearsAFingerWhereTheyOverlap) {
    prefab->setName("imagen1");
    auto* second = create<prefab_gestures>();
    Node* box = create<Node>();
    box->setSize({200, 200});
    box->setAnchor({0.5f, 0.5f});
    second->addChild(box);
    second->setName("imagen2");
    second->setPosition({868, 1000});
    node(".").addChild(second);

    // x 818 lies in both boxes, 668 to 868 and 768 to 968; the second was added later and is in
    // front.
    play("down 818 1000; move 818 1100");
    EXPECT_EQ(second->position(), (Vec2{868, 1100}));
    EXPECT_EQ(prefab->position(), (Vec2{768, 1000}));
    play("up");
    EXPECT_THAT(trace, Lacks("log \"imagen"));
}

TEST_F(Prefab, ATurnThatStraysTooFarFromTheNodeIsRebased) {
    const auto turn = [this](int id, float degrees) {
        const auto gesture = makeRef<TGestureRotation>();
        gesture->setID(id);
        gesture->setRotation(degrees);
        prefab->onGestureRotation(gesture);
        return prefab->rotation();
    };
    // The node stands 30 ahead of the gesture, so 10 gives 40 and 20 gives 50. A turn of 90 would
    // give 120; instead the node stays at 50 and is now 40 behind, so 100 gives 60.
    prefab->setRotation(30);
    EXPECT_EQ(turn(100, 10), 40);
    EXPECT_EQ(turn(100, 20), 50);
    EXPECT_EQ(turn(100, 90), 50) << "a jump of 60 degrees re-bases instead of snapping";
    EXPECT_EQ(turn(100, 100), 60);
    EXPECT_EQ(turn(101, 5), 60)
        << "a new gesture starts from where the node stands, the offset lasts as long as the fingers";
}
