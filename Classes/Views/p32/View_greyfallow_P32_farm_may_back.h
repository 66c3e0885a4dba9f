#pragma once

#include "Views/TiltSceneView.h"
#include "Views/p32/FarmInMayBounds.h"

/// The back layer of the farm in May: it keeps its pose and only swings. Its page hangs the chimney smoke on it.
class View_greyfallow_P32_farm_may_back : public TiltSceneView {
public:
    View_greyfallow_P32_farm_may_back()
        : TiltSceneView({.skeleton = "spine_grevel_p32_farm_may_back", .parallax = greyfallow_p32Bounds::swing}) {}

    engine::Vec2 getSmokeBone() const { return house.worldPosition() + engine::Vec2{15, 366}; }

private:
    void onEnter() override {
        TiltSceneView::onEnter();
        house = spine->bone("house");
    }

    // A touch on it is taken and changes nothing.
    bool onTouchBegan(engine::Touch& touch) override {
        if (hitsSkeleton(touch))
            ready = false;
        return true;
    }

    engine::Bone house;
};

using View_greyfallow_P32_farm_may_backReader = QORReader<View_greyfallow_P32_farm_may_back>;
