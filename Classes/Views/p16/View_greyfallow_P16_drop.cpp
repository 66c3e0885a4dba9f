#include "Views/p16/View_greyfallow_P16_drop.h"

#include "base/Random.h"

using namespace engine;

void View_greyfallow_P16_drop::onEnter() {
    ElementView::onEnter();
    loadSkeleton("spine_grevel_p16_splash");
    splash = spine->loop(0, "salpicadura");
    splash.setTime(randomFraction() * splash.duration());
    splash.onComplete([this](int) {
        spine->setOpacity(3 * randomFraction() > 0.6f ? 0 : 255);
        const float x = 300 * randomFraction() - 150;
        spine->setPosition({x, 300 * randomFraction() - 150});
    });
    animate();
}

void View_greyfallow_P16_drop::animate() {
    splash.setTimeScale(0.8f + 0.5f * randomFraction());
    run(after(5s, [this] { animate(); }));
    const float size = 0.15f + 0.25f * randomFraction();
    setScale({randomFraction() > 0.6f ? size : -size, size});
}
