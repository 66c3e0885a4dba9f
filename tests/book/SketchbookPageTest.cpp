#include "scene/Screen.h"
#include "support/Book.h"

namespace {

using enum standin::DeviceClass;

class SketchbookPage : public Book, public testing::WithParamInterface<standin::DeviceClass> {
protected:
    void SetUp() override { open({.device = GetParam(), .chapter = moreChapter, .page = 2}); }

    /// On the screen, a point of the sketch given in fractions of its size.
    static engine::Vec2 onSketch(float x, float y) {
        const engine::Node& layer = node("scratch/second_layer");
        return node("scratch").toWorld({layer.size().width * x, layer.size().height * y});
    }

    void swipe(engine::Vec2 from, engine::Vec2 to, float seconds) {
        play(fmt::format("swipe {} {} {} {} {}", from.x, from.y, to.x, to.y, seconds));
    }
};

} // namespace

TEST_P(SketchbookPage, AFingerRubsTheSketchAwayAndASwipeOverItStillTurnsThePage) {
    EXPECT_EQ(pageClass(), "QORSketchbook");
    const engine::Vec2 corner = onSketch(0, 0);
    const engine::Vec2 span = onSketch(1, 1) - corner;
    const engine::Rect sketch{corner, {span.x, span.y}};
    const drive::Picture before = picture();

    // Slowly down the sketch: the page claims the touch, but the scratch under it still rubs.
    mark();
    swipe(onSketch(0.3f, 0.8f), onSketch(0.35f, 0.2f), 1.5f);
    EXPECT_GT(difference(before, picture(), sketch), 0.01);
    EXPECT_THAT(trace, Lacks("page"));

    // The page lets every touch go on, so the page controls see a fast swipe across it.
    const engine::Size screen = engine::visibleSize();
    play("mark");
    swipe({screen.width * 0.9f, screen.height * 0.5f}, {screen.width * 0.1f, screen.height * 0.5f}, 0.2f);
    play("await page");
    EXPECT_THAT(trace, Has("page"));
}

INSTANTIATE_TEST_SUITE_P(More, SketchbookPage, testing::Values(Tablet, Phone),
                         [](const auto& test) { return test.param == Phone ? "Phone" : "Tablet"; });
