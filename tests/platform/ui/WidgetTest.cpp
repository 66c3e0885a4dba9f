/*
 * Exercises buttons, layouts and labels through real touches and layout passes. `SetUp` nests a
 * button in a layout in an intercepting panel, over a scene listener that notes each touch nobody
 * swallowed. `stroke` sends a whole touch through the dispatcher and returns what the callbacks
 * wrote to `record`, in order, so a test reads as points in and phases out.
 */
#include "actions/Actions.h"
#include "input/TouchDispatcher.h"
#include "support/SceneWithAssets.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/Text.h"

using namespace engine;
using namespace testing;
using enum TouchPhase;

namespace {

// The phase is used as an index, so the names must keep the order of the enumerators, counted from
// 0.
std::string nameOf(TouchPhase phase) {
    return std::array{"began", "moved", "ended", "cancelled"}[static_cast<std::size_t>(phase)];
}

// `hear` must be set before the first touch, as calling an empty `std::function` throws; `SetUp`
// gives it one that does nothing.
struct Interceptor : Layout {
    void interceptTouch(TouchPhase phase, Widget& sender, Touch&) override { hear(phase, sender); }
    std::function<void(TouchPhase, Widget&)> hear;
};

struct Stack : Layout {
    using Layout::layOutIfDirty;
};

/// Keeps what is added to it in an inner layout, as a scrolling view does.
struct Container : Layout {
    // The qualified call matters: the plain `addChild` is overridden below and would add `inner`
    // to itself. `inner` already exists, as member initialisers run before this body.
    Container() { Layout::addChild(inner); }
    const Children& children() const override { return inner->children(); }
    void addChild(Node* child) override { inner->addChild(child); }
    void removeChild(Node* child, Cleanup cleanup) override { inner->removeChild(child, cleanup); }

    Layout* inner = create<Layout>();
};

class Widgets : public SceneWithAssets {
protected:
    void SetUp() override {
        SceneWithAssets::SetUp();
        // Returning false leaves the touch unclaimed, so this records "behind" once and no later
        // phase.
        scene->listen({.began = [this](Touch&) {
            record.emplace_back("behind");
            return false;
        }});
        panel = addTo<Interceptor>(scene);
        panel->hear = [](TouchPhase, Widget&) {};
        button = addTo<Button>(addTo<Layout>(panel));
        button->setSize({100, 100});
        button->setPosition(middle);
        button->setTouchCallback([this](Widget&, TouchPhase phase) { record.push_back(nameOf(phase)); });
    }

    /// Down on the first point, a move to each further one, and the end on the last.
    Record stroke(std::vector<Vec2> points, TouchPhase end = Ended) {
        for (std::size_t i = 0; i < points.size(); ++i)
            TouchDispatcher::instance().dispatch(i == 0 ? Began : Moved, 0, points[i]);
        TouchDispatcher::instance().dispatch(end, 0, points.back());
        return takeRecord();
    }

    static constexpr Vec2 middle{200, 200};
    static constexpr Vec2 outside{400, 200};
    Interceptor* panel = nullptr;
    Button* button = nullptr;
};

TEST_F(Widgets, AButtonSwallowsItsTouchAndEndsOnlyWhenReleasedOverIt) {
    button->setOpacity(0);
    EXPECT_THAT(stroke({middle}), ElementsAre("began", "ended"));
    // Releasing outside arrives as "cancelled" although the dispatcher was sent `Ended`; coming
    // back first, as in the next line, restores "ended".
    EXPECT_THAT(stroke({middle, outside}), ElementsAre("began", "moved", "cancelled"));
    EXPECT_THAT(stroke({middle, outside, middle}), ElementsAre("began", "moved", "moved", "ended"));
    EXPECT_THAT(stroke({middle}, Cancelled), ElementsAre("began", "cancelled"));
    EXPECT_THAT(stroke({outside, middle}), ElementsAre("behind"));
}

TEST_F(Widgets, HiddenDisabledAndClippedButtonsLetTouchesPass) {
    panel->setVisible(false);
    EXPECT_THAT(stroke({middle}), ElementsAre("behind"));
    panel->setVisible(true);

    button->setEnabled(false);
    EXPECT_THAT(stroke({middle}), ElementsAre("behind"));
    button->setEnabled(true);

    // The panel now cuts the button at x 190: a touch at 200 hits only the hidden part, one at 180
    // the visible part.
    panel->setSize({190, 300});
    panel->setClips(true);
    EXPECT_THAT(stroke({middle}), ElementsAre("behind"));
    EXPECT_THAT(stroke({{180, 200}}), ElementsAre("began", "ended"));
}

TEST_F(Widgets, AContainerHearsEachPhaseFirstAndMayTakeTheHighlightForGood) {
    bool taken = false;
    // `std::exchange` drops the highlight on the first move only. The second move returns to the
    // middle, yet the release is still "cancelled": the highlight doesn't come back.
    panel->hear = [&](TouchPhase phase, Widget& sender) {
        record.push_back("panel " + nameOf(phase));
        if (phase == Moved && !std::exchange(taken, true))
            sender.dropHighlight();
    };
    EXPECT_THAT(stroke({middle, {220, 200}, middle}), ElementsAre("panel began", "began", "panel moved", "moved",
                                                                  "panel moved", "moved", "panel ended", "cancelled"));
}

TEST_F(Widgets, ACallbackMayRemoveItsOwnButton) {
    step();
    // The lambda goes on using its captured `this` after replacing itself and removing the panel,
    // so the widget has to keep the running callback alive until it returns.
    button->setTouchCallback([this](Widget& sender, TouchPhase phase) {
        sender.setTouchCallback(nullptr);
        sender.setTouchEnabled(false);
        panel->removeFromParent();
        record.push_back(nameOf(phase));
    });
    EXPECT_THAT(stroke({middle, middle}), ElementsAre("began"));
}

TEST_F(Widgets, AButtonOfAMissingImageHasNoWidthUntilItGetsAnother) {
    writeWhitePicture("fallback.png", 30, 40);
    auto* thumbnail = create<Button>("gone.png");
    EXPECT_EQ(thumbnail->size().width, 0);
    thumbnail->setImage("fallback.png");
    EXPECT_EQ(thumbnail->size(), (Size{30, 40}));
}

TEST_F(Widgets, ACloneHasItsModelsChildrenAndCallbacks) {
    Widget* copy = static_cast<Widget*>(button->parent())->clone();
    // The shift is (200, 0), which puts the copied button on `outside`, where the model can't
    // answer in its place.
    copy->setPosition(outside - middle);
    scene->addChild(copy);
    EXPECT_TRUE(dynamic_cast<Button*>(copy->children().at(0).get()));
    EXPECT_THAT(stroke({outside}), ElementsAre("began", "ended"));
}

TEST_F(Widgets, FocusMovesAlongALinearLayoutAndStopsAtItsEnds) {
    panel->setLayoutType(Layout::Type::Vertical);
    auto* second = addTo<Button>(panel);
    auto* third = addTo<Button>(panel);
    EXPECT_EQ(second->findNextFocus(FocusDirection::Down, second), third);
    EXPECT_EQ(third->findNextFocus(FocusDirection::Up, third), second);
    // With no neighbour in that direction, or across the layout's axis as in the next line, the
    // widget itself comes back rather than null.
    EXPECT_EQ(third->findNextFocus(FocusDirection::Down, third), third);
    EXPECT_EQ(second->findNextFocus(FocusDirection::Right, second), second);
}

TEST_F(Widgets, ALinearLayoutLinesItsChildrenUpFromTheTopLeft) {
    auto* stack = addTo<Stack>(scene);
    stack->setSize({100, 100});
    stack->setLayoutType(Layout::Type::Vertical);
    auto* centred = addTo<Widget>(stack);
    centred->setSize({40, 20});
    auto* cornered = addTo<Widget>(stack);
    cornered->setSize({20, 10});
    cornered->setAnchor({});
    cornered->setScale(3);

    stack->layOutIfDirty();
    // y runs upwards, so the first child fills 80 to 100. The second is 20 by 10 at scale 3, hence
    // 60 by 30, and hangs from 80 down to 50; its corner anchor makes no difference.
    EXPECT_EQ(centred->boundingBox(), (Rect{{0, 80}, {40, 20}}));
    EXPECT_EQ(cornered->boundingBox(), (Rect{{0, 50}, {60, 30}}));

    stack->setLayoutType(Layout::Type::Horizontal);
    stack->layOutIfDirty();
    EXPECT_EQ(cornered->boundingBox(), (Rect{{40, 70}, {60, 30}}));
}

TEST_F(Widgets, AnInnerLayoutEntersAndIsCleanedUpWithItsContainer) {
    auto* container = create<Container>();
    auto* held = addTo(container);
    held->setName("held");
    // The action is started before the node is on stage. Removing the container must drop it in
    // the inner layout too, or it would run in the 2 s after the return.
    held->run(after(1s, note("ran")));
    scene->addChild(container);
    EXPECT_TRUE(held->isOnStage());
    EXPECT_EQ(container->find("held"), held);
    EXPECT_EQ(held->parent(), container->inner);

    container->removeFromParent();
    scene->addChild(container);
    step(2);
    EXPECT_THAT(record, IsEmpty());
    container->removeAllChildren();
    EXPECT_THAT(container->inner->children(), IsEmpty());
}

TEST_F(Widgets, ALabelTakesTheSizeOfItsTextUnlessItWraps) {
    installFont();
    auto* label = create<Text>("Música", TextStyle{.font = "gone.ttf", .size = 40});
    EXPECT_THAT(reports, ElementsAre("missing file gone.ttf"));
    const Size word = label->size();
    EXPECT_THAT(word.width, AllOf(Gt(80), Lt(160)));

    label->setText("Música\nMúsica");
    EXPECT_NEAR(label->size().width, word.width, 2);
    EXPECT_GT(label->size().height, 1.8 * word.height);
    label->setText("");
    EXPECT_EQ(label->size(), Size{});

    label->wrapIn({150, 300});
    // One word is wider than 80, so two can't fit in 150 and must break. The label keeps the box
    // it was given, so the lettered picture is measured to prove the second line.
    label->setText("Música Música");
    EXPECT_EQ(label->size(), (Size{150, 300}));
    EXPECT_GT(letter(label->text(), {.size = 40}, 150)->size().height, 1.8 * word.height);
}

} // namespace
