#include "Views/cover_p1/View_cover_P1_bug.h"

using namespace engine;

void View_cover_P1_bug::onEnter() {
    ElementView::onEnter();
    loadSkeleton(fmt::format("spine_grevel_p34_{}", name()));
    spine->loop(1, "glow");
}

void View_cover_P1_bug::animate() {
    if (!takeReady())
        return;
    spine->loop(0, "wings");
    spine->loop(2, "fly");

    // Both sways share the sign: the insect heads right and up, or left and down. Draws in this order.
    const float d = randomFraction() * 1.9f > 0.9f ? -1.f : 1.f;
    const float h = isTablet() ? 50 + 70 * randomFraction() : 30 + 60 * randomFraction();
    const float v = isTablet() ? 30 + 60 * randomFraction() : 20 + 30 * randomFraction();
    const auto sway = [this](Seconds half, Vec2 by) {
        run(repeatForever(sequence(sineInOut(moveBy(half, by)), sineInOut(moveBy(half, -by)))));
    };
    sway(2s, {d * h, 0});
    sway(1.4s, {0, d * v});
}
