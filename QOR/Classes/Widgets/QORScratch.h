#pragma once

#include "Core/QORReader.h"
#include "Widgets/QORReveal.h"

/// A finger scratches "first_layer" off "second_layer", with the optional child "burn_sprite" as its eraser.
class QORScratch : public QORReveal {
public:
    void onEnter() override;
    void update(float dt) override;

    void resetScratch() { restoreCover(); }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

private:
    void moveEraser(engine::Vec2 point);

    engine::Ref<engine::Sprite> eraser;
    bool touching = false;
    int movesSinceBurst = 0;
};

using QORScratchReader = QORReader<QORScratch>;
