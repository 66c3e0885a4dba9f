#pragma once

#include "Views/TiltSceneView.h"
#include "Views/p32/FarmInMayBounds.h"

/// A spider that plays its tap each time it is touched, once the one before has ended.
class View_greyfallow_P32_spider2 : public TiltSceneView {
public:
    View_greyfallow_P32_spider2()
        : TiltSceneView({.skeleton = "spine_grevel_p32_spider2",
                         .loops = {{0, "repose"}},
                         .parallax = greyfallow_p32Bounds::swing}) {}

private:
    void setUpScene() override { spine->setMixBothWays("repose", "tap", 0.3s); }

    bool onTouchBegan(engine::Touch& touch) override {
        if (hitsSkeleton(touch) && takeReady())
            rearmAtEnd(spine->play(0, "tap"));
        return true;
    }
};

using View_greyfallow_P32_spider2Reader = QORReader<View_greyfallow_P32_spider2>;
