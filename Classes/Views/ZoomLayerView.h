#pragma once

#include "Views/ElementView.h"

/// A layer of a scene that idles until the first touch anywhere, then blurs and zooms once and rests. The layers of
/// one scene know nothing of each other: the same touch reaches them all.
class ZoomLayerView : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton(skeleton);
        spine->loop(0, "start");
        if (lit)
            spine->loop(2, "light");
    }

protected:
    explicit ZoomLayerView(std::string_view skeleton, bool lit = false) : skeleton(skeleton), lit(lit) {}

private:
    bool onTouchBegan(engine::Touch&) override {
        if (takeReady()) {
            spine->play(1, "blur");
            spine->play(0, "zoom");
            spine->queueLoop(0, "repose");
        }
        return true;
    }

    const std::string_view skeleton;
    /// A light of its own on a third track, which the zoom leaves alone.
    const bool lit;
};
