#include "Views/p57/View_greyfallow_P57_wenna.h"
#include "Views/p60/View_greyfallow_P60_wenna.h"
#include "scene/Screen.h"
#include "support/Book.h"

namespace {

// Mean brightness of a region, 0 to 255.
float lightIn(const drive::Picture& picture, engine::Rect region) {
    float sum = 0;
    int seen = 0;
    for (int y = static_cast<int>(region.minY()); y < region.maxY(); y += 4)
        for (int x = static_cast<int>(region.minX()); x < region.maxX(); x += 4, ++seen) {
            const engine::Rgba pixel = picture.at(x, y);
            sum += (pixel.r + pixel.g + pixel.b) / 3.f;
        }
    return sum / static_cast<float>(seen);
}

const engine::Rect tabletText{{0, 1550}, {1536, 420}};

} // namespace

TEST_F(Book, TheLanternLightsTheTextFurtherTheHigherItIsHeldAndThePageTurnsAtOnce) {
    openStory(49);
    // The lantern is first lowered by itself; a drag before that moves nothing.
    play("down 1000 1300; move 1000 1700; wait 0.5; up");
    const drive::Picture during = picture();
    play("wait 2.5");

    // A finger at rest goes on pushing the lantern, up to the edge of the arm's reach.
    play("down 1000 1300; move 1000 1250; wait 1; up; wait 0.2");
    const float low = lightIn(picture(), tabletText);
    play("down 1000 1300; move 1000 1350; wait 1; up; wait 0.2");
    const float high = lightIn(picture(), tabletText);
    EXPECT_GT(high, low * 1.3f);
    EXPECT_GT(difference(during, picture(), engine::Rect{{800, 1100}, {500, 700}}), 0.01);

    play("mark; swipe 200 1000 1300 1000 0.3; await page");
    EXPECT_THAT(trace, Has("transition turn-back"));
}

TEST_F(Book, TheTorchFollowsTheFingerAndEachHiddenSoundAnswersOnce) {
    openStory(61);
    const float dark = lightIn(picture(), {{0, 1700}, {500, 250}});
    // The torch shines 250 above the finger; the sounds answer where the finger is.
    play("down 300 1500; wait 0.6");
    EXPECT_GT(lightIn(picture(), {{0, 1700}, {500, 250}}), dark * 1.5f);
    EXPECT_THAT(trace, HasTimes("sound *p61_horse*", 1));

    play("move 1130 1550; move 400 1550; move 400 1400; wait 0.2; up");
    EXPECT_THAT(trace, HasTimes("sound *p61_horse*", 1));
    EXPECT_THAT(trace, HasTimes("sound *p61_gallop*", 1));
    EXPECT_THAT(trace, HasTimes("sound *p61_splash*", 1));
    EXPECT_THAT(trace, Lacks("sound *p61_drag*"));

    play("mark; press rightButton; await page");
    EXPECT_THAT(trace, Has("transition fade 1.5"));
}

// Now and then, touched or not, the flame flares for a second or two, far darker at times than it ever burns.
TEST_F(Book, TheTorchFlaresNowAndThen) {
    openStory(61);
    const engine::Rect aroundTheTorch{{468, 1550}, {600, 400}};
    // From 3 s, when the page is in, to 6 s, before the first flare can come; then on to 17 s.
    play("wait 2.7");
    std::vector<float> light;
    for (int i = 0; i < 47; ++i) {
        play("wait 0.3");
        light.push_back(lightIn(picture(), aroundTheTorch));
    }
    const float burning = *std::min_element(light.begin(), light.begin() + 10);
    const float darkest = *std::min_element(light.begin() + 10, light.end());
    EXPECT_LT(darkest, 0.75f * burning);
}

TEST_F(Book, TheTorchAnswersTheSpanishPlacesInSpanish) {
    openStory(61, Opening{.language = "es"});
    play("down 1110 1390; wait 0.1; up");
    EXPECT_THAT(trace, Has("sound *p61_drag*"));
}

namespace {

struct Scare {
    standin::DeviceClass device;
    bool waitsForTheReader;
};

class LitScarePage : public Book, public testing::WithParamInterface<Scare> {};

} // namespace

TEST_P(LitScarePage, ScaresOnceTheCameraHasGlidedInThenShakesAndLetsThePageGo) {
    openStory(60, GetParam().device);
    const engine::Vec2 centre = engine::visibleSize().center();
    play("mark; tap 300 300; press rightButton; wait 8");
    EXPECT_THAT(trace, Lacks("animation *p60_corley 0 tap"));
    EXPECT_THAT(trace, Lacks("transition fade"));

    play("wait 2.5");
    if (GetParam().waitsForTheReader) {
        EXPECT_THAT(trace, Lacks("animation *p60_corley 0 tap"));
        // The camera stands still now, but the light on the wall goes on flickering.
        const engine::Rect wall{{1000, 1250}, {450, 300}};
        const float now = lightIn(picture(), wall);
        play("wait 0.25");
        EXPECT_GT(std::abs(lightIn(picture(), wall) - now), 0.5f);
        play("tap 300 300");
    }
    EXPECT_THAT(trace, HasInOrder("animation *p60_wenna 0 tap once", "animation *p60_corley 0 tap once"));
    EXPECT_EQ(node(".").position(), engine::Vec2{});
    EXPECT_EQ(node("container").position(), centre);

    // Forward turns wait for the end of Corley's fright; the camera starts shaking with it.
    play("wait 0.5");
    EXPECT_THAT(trace, Has("sound *p60_interference*"));
    play("mark; press rightButton; wait 0.3");
    EXPECT_THAT(trace, Lacks("transition"));
    play("wait 2");
    const engine::Node& page = node(".");
    const engine::Vec2 offset = page.position();
    EXPECT_NE(offset, engine::Vec2{});
    EXPECT_LE(std::abs(offset.x), page.size().width * 0.2f / 30 + 0.01f);
    EXPECT_LE(std::abs(offset.y), page.size().height * 0.2f / 30 + 0.01f);
    EXPECT_LE(std::abs(page.rotation()), 0.35f + 1e-4f);
    EXPECT_EQ(node("dialogPH2").opacity(), 255);

    play("mark; press rightButton; await page");
    EXPECT_THAT(trace, Has("transition fade 2"));
}

INSTANTIATE_TEST_SUITE_P(Story, LitScarePage,
                         testing::Values(Scare{standin::DeviceClass::Tablet, true},
                                         Scare{standin::DeviceClass::Phone, false}));

// Wenna of the jump scare never enters, so she has no skeleton; Wenna of the lit scare is handed no dialogs.
TEST_F(Book, FlashCharactersWithoutTheirFilesOrDialogsActOnNothing) {
    openStory(60);
    allowMissing();
    const engine::Ref<View_greyfallow_P57_wenna> jump = engine::makeRef<View_greyfallow_P57_wenna>();
    jump->init();
    auto* scare = engine::create<View_greyfallow_P60_wenna>();
    scare->setName("nobody");
    node(".").addChild(scare);
    scare->setDialogs(nullptr, nullptr);
    play("mark");
    jump->animate();
    jump->sketchbookAnimate();
    jump->sketchbookReset();
    scare->animate();
    play("wait 2");
    EXPECT_THAT(trace, Lacks("animation *p57_wenna*"));
    EXPECT_THAT(trace, Has("sound *p60_interference*"));
}
