/*
 * Keeps one splash looping while two timers vary it: the loop's completion moves and shows or
 * hides it, and animate() changes its speed and size, then books itself again five seconds later.
 */
#include "Views/p16/View_greyfallow_P16_drop.h"

#include "base/Random.h"

using namespace engine;

void View_greyfallow_P16_drop::onEnter() {
    ElementView::onEnter();
    loadSkeleton("spine_grevel_p16_splash");
    splash = spine->loop(0, "salpicadura");
    // Starting at a random point of the loop keeps several drops from splashing in step.
    splash.setTime(randomFraction() * splash.duration());
    splash.onComplete([this](int) {
        spine->setOpacity(3 * double{randomFraction()} > 0.6 ? 0 : 255);
        const float x = 300 * randomFraction() - 150;
        spine->setPosition({x, 300 * randomFraction() - 150});
    });
    animate();
}

void View_greyfallow_P16_drop::animate() {
    splash.setTimeScale(static_cast<float>(0.8 + 0.5 * randomFraction()));
    run(after(5s, [this] { animate(); }));
    const auto size = static_cast<float>(0.15 + 0.25 * randomFraction());
    setScale({double{randomFraction()} > 0.6 ? size : -size, size});
}
