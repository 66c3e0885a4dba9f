/*
 * Plays the door pages, 55 and 58 of the story, through the Book fixture: scripted input goes in
 * through play, and the checks read the recorded trace, node scales and drawn pictures. The
 * DoorPage tests run for both rows of doorCases, since skeleton, timing and final scale differ by
 * device. Page 55 needs three turns to leave, and page 58 a slam and its pull-back first. A last
 * test, outside the rows, measures where page 58's text ends up on a phone.
 */
#include "Core/QORAudioManager.h"
#include "scene/Screen.h"
#include "support/Book.h"

namespace {

struct DoorCase {
    standin::DeviceClass device;
    std::string_view skeleton;
    /// Of stage 2's pull-back and the pause after it.
    double pullBack;
    // The container's scale once the pull-back is over.
    float endScale;
};

// GoogleTest finds this by argument-dependent lookup to print a row, so it must stay in the
// namespace of DoorCase.
void PrintTo(const DoorCase& door, std::ostream* out) {
    *out << door.skeleton;
}

class DoorPage : public Book, public testing::WithParamInterface<DoorCase> {};

const DoorCase doorCases[] = {{standin::DeviceClass::Tablet, "spine_grevel_p55_door", 5.5, 1},
                              {standin::DeviceClass::Phone, "spine_grevel_p55_door_iphone", 8, 0.56f}};

// The suffix must be unique within the suite, so a second row for the same device would clash.
std::string named(const testing::TestParamInfo<DoorCase>& info) {
    return info.param.device == standin::DeviceClass::Phone ? "Phone" : "Tablet";
}

} // namespace

TEST_P(DoorPage, TheDoorOpensAndShutsOnTheFirstTwoTurnsAndOnlyTheThirdLeaves) {
    const DoorCase& door = GetParam();
    openStory(55, door.device);
    const std::string skeleton{door.skeleton};
    EXPECT_THAT(trace, Has("animation " + skeleton + " 0 start loop"));
    const engine::Node& container = node("container");
    const drive::Picture closed = picture();

    // Turns during the zoom are dropped.
    play("mark; press rightButton; wait 0.2; press rightButton; wait 4.8; press rightButton; wait 0.5");
    EXPECT_THAT(trace, HasInOrder("animation " + skeleton + " 0 tap once", "sound *p55_door_tap.mp3 once",
                                  "param Pgs 55.1", "animation " + skeleton + " 0 open loop"));
    // The extra presses come 0.2 s and 5 s after the first; a single 55.1 shows that neither began
    // another stage.
    EXPECT_THAT(trace, HasTimes("param Pgs 55.1", 1));
    EXPECT_THAT(trace, Lacks("transition"));
    EXPECT_FLOAT_EQ(container.scale(), 1.8f);
    EXPECT_GT(difference(closed, picture()), 0.02);

    // The extra press comes 0.3 s before the stage ends, at 5.2 s on a tablet and 7.7 s on a
    // phone. The checks follow 0.2 s after the end, so the next turn finds the page free to leave.
    play("mark; press rightButton; wait " + std::to_string(door.pullBack - 0.3) + "; press rightButton; wait 0.5");
    EXPECT_THAT(trace, HasInOrder("animation " + skeleton + " 0 close once", "sound *p55_door_close.mp3 once",
                                  "param Pgs 55.2"));
    EXPECT_THAT(trace, Lacks("transition"));
    EXPECT_NEAR(container.scale(), door.endScale, 0.001);

    play("mark; press rightButton; await page");
    EXPECT_THAT(trace, Has("transition turn-forward"));
    EXPECT_THAT(trace, Has("page greyfallow_p56"));
}

TEST_P(DoorPage, ABackTurnLeavesDuringAStageAndComingBackFindsTheDoorClosed) {
    openStory(55, GetParam().device);
    // One second in, a forward turn would still be dropped, but a back turn must go through.
    play("press rightButton; wait 1; mark; press leftButton; await page");
    EXPECT_THAT(trace, Has("page greyfallow_p54"));
    play("await rest; mark; press rightButton; await rest");
    EXPECT_THAT(trace, Has("animation * 0 start loop"));
}

TEST_P(DoorPage, TheBloodiedDoorSlamsOnceTheTextIsInAndThePageLeavesAfterThePullBack) {
    const DoorCase& door = GetParam();
    openStory(58, door.device);
    EXPECT_THAT(trace, Has(fmt::format("animation {} 0 open once", door.skeleton)));
    EXPECT_FLOAT_EQ(node("container").scale(), 2);

    play("wait 1");
    EXPECT_THAT(trace, HasAt("sound *p58_fight.mp3 once", 2));

    // A tablet waits for its text; a phone does not.
    play("mark; press rightButton; wait 0.2");
    // Asked of the trace directly, because the answer also decides whether the script has to press
    // again.
    const bool slammedAtOnce = trace.has("animation * 0 closeblood once");
    EXPECT_EQ(slammedAtOnce, door.device == phone);
    if (!slammedAtOnce)
        play("wait 1.5; mark; press rightButton; wait 0.2");
    EXPECT_THAT(trace, HasInOrder("animation * 0 closeblood once", "sound *p55_door_close2.mp3 once"));

    // This turn comes 5 s after the slam was checked and must still be dropped; the one at 6 s
    // leaves.
    play("mark; wait 5; press rightButton; wait 0.5");
    EXPECT_THAT(trace, Lacks("transition"));
    EXPECT_NEAR(node("container").scale(), door.device == phone ? 0.56f : 1, 0.001);
    EXPECT_NEAR(node("container/background").scale(), 0.75f, 0.001);
    play("wait 0.5; mark; press rightButton; await page");
    EXPECT_THAT(trace, Has("page greyfallow_p59"));
}

INSTANTIATE_TEST_SUITE_P(Story, DoorPage, testing::ValuesIn(doorCases), named);

// A phone pulls back from twice the scene's size to 0.56 of it, far more than a tablet: its text starts within the
// screen's width and ends above the door at a third of it or more.
TEST_F(Book, OnAPhoneThePulledBackFightKeepsItsTextReadableAboveTheDoor) {
    openStory(58, phone);
    // Maps the text's own rectangle to the world, so the container's scale counts. It looks the
    // node up at each call and can be asked again after the pull-back.
    const auto textBox = [] {
        const engine::Node& text = *node("container/textPH1").children().front();
        return text.localToWorld().bounds({{}, text.size()});
    };
    const float width = engine::visibleSize().width;
    EXPECT_LT(textBox().size.width, 1.4f * width);
    play("press rightButton; wait 6");
    const engine::Rect text = textBox(), door = node("container/58")
                                                    .localToWorld()
                                                    .bounds(node("container/58").children().front()->boundingBox());
    EXPECT_GT(text.size.width, width / 3);
    EXPECT_NEAR(text.center().x, width / 2, 1);
    // At least the top fifth of the text must clear the door: a text 100 high that reaches up to
    // 500 needs the door to end below 480.
    EXPECT_GT(text.maxY() - 0.2f * text.size.height, door.maxY());
}
