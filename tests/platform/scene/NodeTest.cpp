/*
 * Checks when scenes and nodes enter, leave, update and die, and how tint, geometry, lookup and
 * parallax work out along the tree. Witnesses append a line to the fixture's record from their
 * hooks, step() drives the frames, and takeRecord() hands over the lines so far and starts afresh.
 * Comparing those lines in order shows both what ran and what did not.
 */
#include "actions/Actions.h"
#include "base/Log.h"
#include "scene/ParallaxNode.h"
#include "support/BareScene.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The destructor still writes to the record, so the list behind this reference must outlive the
// witness. whenEntered runs after the "enter" line, which puts whatever it sets off behind that
// line.
class Witness : public Scene {
public:
    Witness(std::string_view called, std::vector<std::string>& into) : record(into) { setName(called); }
    ~Witness() override { tell("destroyed"); }

    void onEnter() override {
        Scene::onEnter();
        tell("enter");
        if (whenEntered)
            whenEntered();
    }
    void onEnterTransitionFinished() override {
        Scene::onEnterTransitionFinished();
        tell("settled");
    }
    void onExitTransitionStarted() override {
        Scene::onExitTransitionStarted();
        tell("leaving");
    }
    void onExit() override {
        Scene::onExit();
        tell("exit");
    }
    void update(float) override { ++updates; }

    std::function<void()> whenEntered;
    int updates = 0;

private:
    void tell(std::string_view what) { record.push_back(fmt::format("{} {}", name(), what)); }

    std::vector<std::string>& record;
};

struct Wipe : Transition {
    using Transition::Transition;
    std::string_view kind() const override { return "wipe"; }
};

using Nodes = BareScene;
using Scenes = BareScene;

} // namespace

TEST_F(Scenes, ChangeLaterInTheFrameWithEachHookOnceAndInOrder) {
    Director& director = Director::instance();
    auto* old = create<Witness>("old", record);
    director.replaceScene(old);
    step();
    old->scheduleUpdate();
    old->run(after(1.5s, note("too late")));
    takeRecord();

    // Two changes are asked for in one frame and the later one wins: "dropped" is destroyed
    // without entering. Neither takes effect before the next step.
    director.replaceScene(create<Witness>("dropped", record));
    director.replaceScene(create<Witness>("new", record), makeRef<Wipe>(1s));
    EXPECT_EQ(director.runningScene(), old);
    step();
    EXPECT_THAT(takeRecord(), ElementsAre("old leaving", "new enter", "dropped destroyed"));

    // Halfway through the one-second transition the outgoing scene still updates, from 1 to 2. The
    // later step of 5 passes the 1.5 s of its action, which must have ended with the scene.
    step(0.5f);
    EXPECT_EQ(old->updates, 2);
    step(0.5f);
    step(5);
    EXPECT_THAT(takeRecord(), ElementsAre("old exit", "new settled", "old destroyed"));
}

TEST_F(Scenes, AChangeDuringATransitionCutsItShort) {
    Director::instance().replaceScene(create<Witness>("a", record), makeRef<Wipe>(5s));
    step();
    Director::instance().replaceScene(create<Witness>("b", record), makeRef<Wipe>(5s));
    step();
    // "a settled" comes although its five seconds have not passed: a transition that is cut short
    // still settles its scene before that scene leaves.
    EXPECT_THAT(takeRecord(), ElementsAre("a enter", "a settled", "a leaving", "b enter"));
}

TEST_F(Nodes, EnterOnceWhileSiblingsAreTakenAwayAndAdded) {
    auto* parent = create<Node>();
    auto* a = addTo<Witness>(parent, "a", record);
    auto* b = addTo<Witness>(parent, "b", record);
    auto* c = addTo<Witness>(parent, "c", record);
    addTo<Witness>(parent, "d", record);
    // Runs while the parent is still entering its children. b goes before its turn and does not
    // enter, c enters under a and not a second time, and e enters on being added, ahead of d.
    a->whenEntered = [&] {
        b->removeFromParent();
        a->addChild(c);
        addTo<Witness>(parent, "e", record);
    };

    scene->addChild(parent);
    std::erase_if(record, [](const std::string& line) { return line.ends_with("settled"); });
    EXPECT_THAT(takeRecord(), ElementsAre("a enter", "c enter", "e enter", "d enter"));
}

TEST_F(Nodes, OutliveTheCallbackThatRemovesTheirAncestor) {
    auto* parent = addTo(scene);
    auto* child = addTo<Witness>(parent, "child", record);
    const Ref<Node> keptElsewhere = addTo(parent);
    step();
    takeRecord();

    // The exit hooks run inside removeFromParent(), yet the child must stay alive until the
    // callback returns, since its name is read afterwards. The second call of the sequence is
    // dropped.
    child->run(sequence(call([&] {
                            parent->removeFromParent();
                            record.push_back(child->name() + " runs on");
                        }),
                        call(note("cleaned up"))));
    step();
    EXPECT_THAT(takeRecord(), ElementsAre("child leaving", "child exit", "child runs on", "child destroyed"));
    EXPECT_EQ(keptElsewhere->parent(), nullptr);
    keptElsewhere->removeFromParent();
}

TEST_F(Nodes, WorkEachFrameOnlyWhileScheduledOnStageAndNotPaused) {
    const Ref<Witness> node = create<Witness>("node", record);
    auto* child = addTo<Witness>(node, "child", record);
    node->addComponent(makeRef<ExtensionData>("7"));
    node->scheduleUpdate();
    child->scheduleUpdate();
    step();
    EXPECT_EQ(node->updates, 0);

    scene->addChild(node);
    step();
    // Pausing stops the node's own updates but not its child's, hence 1 against 2.
    node->setPaused(true);
    step();
    EXPECT_EQ(node->updates, 1);
    EXPECT_EQ(child->updates, 2);

    node->removeFromParent();
    scene->addChild(node);
    step();
    // Leaving the stage ended the child's schedule, and coming back does not renew it. The
    // component stays.
    EXPECT_EQ(child->updates, 2);
    EXPECT_EQ(node->extensionData(), "7");
}

TEST_F(Nodes, InheritTintFromCascadingAncestorsOnly) {
    auto* loaded = addTo(scene);
    loaded->setCascades(true);
    loaded->setOpacity(128);
    auto* inCode = addTo(loaded);
    inCode->setOpacity(0);
    auto* leaf = addTo(inCode);
    loaded->setColor({255, 0, 0});
    // inCode does not cascade, so its opacity of 0 stops there, while the 128 from above passes
    // through it.
    EXPECT_EQ(leaf->displayedOpacity(), 128);
    EXPECT_EQ(leaf->displayedColor(), (Color{255, 0, 0}));

    leaf->removeFromParent();
    EXPECT_EQ(leaf->displayedOpacity(), 255);
}

TEST_F(Nodes, TurnClockwiseAboutTheirAnchor) {
    auto* node = addTo(scene);
    node->setSize({40, 20});
    node->setAnchor({0, 0.5f});
    node->setPosition({100, 100});
    node->setScale({-2, 1});
    node->setRotation(90);

    // About the anchor the node spans x 0 to 40 and y -10 to 10; scaling makes x -80 to 0. A
    // clockwise quarter turn takes (x, y) to (y, -x), giving 90 to 110 across and 100 to 180 up.
    const Rect box = node->boundingBox();
    EXPECT_NEAR(box.minX(), 90, 1e-3);
    EXPECT_NEAR(box.minY(), 100, 1e-3);
    EXPECT_NEAR(box.maxY(), 180, 1e-3);
    EXPECT_NEAR(node->toLocal({100, 180}).x, 40, 1e-3);
}

TEST_F(Nodes, ThatAreRequiredButAbsentAreReportedOnceAndDoNothing) {
    setObserver([&](auto word, auto details) { record.push_back(fmt::format("{} {}", word, details)); });
    auto* room = addTo(scene);
    room->setName("room");
    addTo(room)->setName("door");

    EXPECT_EQ(scene->require("room/door")->parent(), room);
    // The door is a grandchild of the scene, and find() does not search that deep for a bare name.
    EXPECT_EQ(scene->find("door"), nullptr);
    EXPECT_THAT(record, IsEmpty());

    scene->require("room/window")->run(call(note("ran")));
    scene->require("room/window");
    step();
    EXPECT_THAT(record, ElementsAre("missing node room/window"));
    // The observer writes to this fixture's record and must not stay set after the test.
    setObserver(nullptr);
}

TEST_F(Nodes, InAParallaxFollowEveryAncestorAtOnce) {
    auto* outer = addTo(scene);
    auto* parallax = create<ParallaxNode>();
    auto* layer = create<Node>();
    parallax->addLayer(layer, 0, {2, 0}, {5, 5});
    addTo(outer)->addChild(parallax);

    parallax->setPosition({10, 10});
    // Each axis is offset + (ratio - 1) * the summed ancestor position: 5 + 10 = 15 and 5 - 10 =
    // -5. With outer at 100 the sum is 110, giving 115 and -105, without a step in between.
    EXPECT_EQ(layer->position(), (Vec2{15, -5}));
    outer->setPosition({100, 100});
    EXPECT_EQ(layer->position(), (Vec2{115, -105}));
}
