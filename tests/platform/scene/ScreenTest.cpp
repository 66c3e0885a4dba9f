#include "scene/Screen.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

struct Fit {
    Size frame;
    Size design;
    Screen::Policy policy;
    Size surface;
    Size visible;
    Rect viewport;
};

} // namespace

TEST(Screen, FitsTheDesignAndMapsWindowPixelsBackToDesignPoints) {
    using enum Screen::Policy;
    const Fit fits[] = {
        // A window of half the tablet's size, and one with bars on either side.
        {{1536, 2048}, {1536, 2048}, ShowAll, {768, 1024}, {1536, 2048}, {{0, 0}, {768, 1024}}},
        {{1536, 2048}, {1536, 2048}, ShowAll, {1000, 1024}, {1536, 2048}, {{116, 0}, {768, 1024}}},
        // A shorter phone sees less of the page, and a wider one gets bars above and below.
        {{640, 960}, {640, 1136}, FixedWidth, {640, 960}, {640, 960}, {{0, 0}, {640, 960}}},
        {{640, 1136}, {640, 1136}, FixedWidth, {640, 1236}, {640, 1136}, {{0, 50}, {640, 1136}}},
    };
    for (const Fit& fit : fits) {
        SCOPED_TRACE(testing::Message() << fit.surface.width << " x " << fit.surface.height);
        Screen screen;
        screen.setFrameSize(fit.frame);
        screen.setSurfaceSize(fit.surface);
        screen.setDesignResolution(fit.design, fit.policy);
        EXPECT_EQ(screen.visibleSize(), fit.visible);
        EXPECT_EQ(screen.viewport(), fit.viewport);

        // Window systems count from the top left, the stage from the bottom left.
        const Rect& view = fit.viewport;
        const float top = fit.surface.height - view.maxY();
        EXPECT_EQ(screen.toDesign({view.minX(), top}), (Vec2{0, fit.visible.height}));
        EXPECT_EQ(screen.toDesign({view.maxX(), top + view.size.height}), (Vec2{fit.visible.width, 0}));
    }
}
