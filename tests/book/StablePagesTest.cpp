/*
 * Checks the timed sounds, the lamp light and the tappable horse on story pages 70 to 72, 75 and
 * 76. Times given to HasAt count from the opening of the page, or from the latest mark, which also
 * starts the trace afresh. Tests therefore wait past the moment a cue is due before they count it,
 * or before they conclude that it stayed silent.
 */
#include "support/Book.h"

namespace {

using enum standin::DeviceClass;

// One expected cue: the sound is named without folder or extension, which the test adds, and the
// time is in seconds after the page opens.
struct Hoofbeat {
    int page;
    standin::DeviceClass device;
    const char* sound;
    double at;
};

class HoofbeatOnCue : public Book, public testing::WithParamInterface<Hoofbeat> {};
class LampLitStable : public Book, public testing::WithParamInterface<int> {};

} // namespace

TEST_P(HoofbeatOnCue, IsHeardOnceAtItsTime) {
    const Hoofbeat& cue = GetParam();
    openStory(cue.page, cue.device);
    // Outlasts the latest cue in the table, at 32 s, and leaves time for a wrong repeat to show up
    // in the count.
    play("wait 40");
    const std::string line = fmt::format("sound *{}.mp3 once", cue.sound);
    EXPECT_THAT(trace, HasAt(line, cue.at));
    EXPECT_THAT(trace, HasTimes(line, 1));
}

INSTANTIATE_TEST_SUITE_P(Story, HoofbeatOnCue,
                         testing::Values(Hoofbeat{71, Tablet, "fx_greyfallow_p71_horse", 28},
                                         Hoofbeat{71, Phone, "fx_greyfallow_p75_horses", 5},
                                         Hoofbeat{72, Tablet, "fx_greyfallow_p71_horse", 21},
                                         Hoofbeat{72, Phone, "fx_greyfallow_p71_horse", 20},
                                         Hoofbeat{75, Tablet, "fx_greyfallow_p75_horses", 14},
                                         Hoofbeat{75, Tablet, "fx_greyfallow_p75_gallop", 32},
                                         Hoofbeat{75, Phone, "fx_greyfallow_p75_horses", 15},
                                         Hoofbeat{75, Phone, "fx_greyfallow_p75_gallop", 9}),
                         [](const auto& test) {
                             // Page 75 has two cues per device, and test names must be unique, so
                             // the gallop gets a suffix: "Page75OnPhone" and
                             // "Page75OnPhoneGallop".
                             return fmt::format("Page{}On{}{}", test.param.page,
                                                test.param.device == Phone ? "Phone" : "Tablet",
                                                std::string_view(test.param.sound).ends_with("gallop") ? "Gallop" : "");
                         });

TEST_F(Book, ASoundStillWaitingStaysSilentOnceThePageIsLeft) {
    const std::string horses = "sound *fx_greyfallow_p75_horses.mp3 once";
    openStory(75);
    // Leaves between the two cues: the herd has sounded at 14 s, the gallop is due at 32 s. The 20
    // s waited on the next page run past that moment.
    play("wait 20");
    EXPECT_THAT(trace, HasAt(horses, 14));
    EXPECT_THAT(trace, HasTimes(horses, 1));
    play("press rightButton; await page; mark; wait 20");
    EXPECT_THAT(trace, Lacks("sound *fx_greyfallow_p75_gallop"));
    // The next page hears the same herd, but as its own cue, 3 s after it enters.
    EXPECT_THAT(trace, HasAt(horses, 3));
    EXPECT_THAT(trace, HasTimes(horses, 1));
}

TEST_P(LampLitStable, Flickers) {
    openStory(GetParam());
    const drive::Picture before = picture();
    play("wait 0.5");
    // The lamp's flicker changes the brightness of the whole picture.
    EXPECT_GT(difference(before, picture()), 0.2);
}

INSTANTIATE_TEST_SUITE_P(Story, LampLitStable, testing::Values(70, 71, 75),
                         [](const auto& test) { return fmt::format("Page{}", test.param); });

TEST_F(Book, TheHorseGallopsOnceAtTheFirstTapAfterTheHerd) {
    openStory(76);
    play("wait 3");
    EXPECT_THAT(trace, HasAt("sound *fx_greyfallow_p75_horses.mp3 once", 3));
    const drive::Picture before = picture();
    // The second tap lands 0.3 s into the gallop and must not start another one.
    play("mark; tap-node container/spine; wait 0.3; tap-node container/spine; wait 1");
    EXPECT_THAT(trace, HasAt("sound *fx_greyfallow_p76_horse.mp3 once", 0));
    EXPECT_THAT(trace, HasAt("vibrate 0.5", 0.9));
    EXPECT_THAT(trace, HasTimes("animation spine_grevel_p76_horse 0 tap", 1));
    EXPECT_GT(difference(before, picture()), 0.05);
    // Long enough to show that the horse, once tapped, does not also gallop by itself later.
    play("wait 40");
    EXPECT_THAT(trace, HasTimes("sound *fx_greyfallow_p76_horse.mp3 once", 1));
}

TEST_F(Book, TheHorseGallopsByItselfOnAPhoneThatWaits) {
    openStory(76, phone);
    play("wait 12");
    EXPECT_THAT(trace, HasAt("sound *fx_greyfallow_p76_horse.mp3 once", 11));
}

// The stable's words sit on its picture, which phones shrink; they are drawn for the screen, so must not shrink again.
TEST_F(Book, TheStablesDialogKeepsTheSizeItWasDrawnAtOnPhones) {
    openStory(70, Phone);
    float shown = 1;
    // Multiplies the scales from the dialog up to, but not including, the root. A picture at 0.5
    // would need a 2 below it to give 1.
    for (const engine::Node* at = &node("background/dialogPH1/1"); at && at != &node("."); at = at->parent())
        shown *= at->scale();
    EXPECT_NEAR(shown, 1, 0.01);
}
