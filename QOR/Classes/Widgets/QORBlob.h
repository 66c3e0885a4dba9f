#pragma once

#include "Core/QORReader.h"
#include "Widgets/QORReveal.h"

/// Uncovers "blobBackground" with ink blots that spread through "blobImage" from wherever a finger goes. Tuned by the
/// children "blobBrush", "scale", "timeScale" and "maxPool".
class QORBlob : public QORReveal {
public:
    void onEnter() override;
    void onExitTransitionStarted() override;
    void update(float dt) override;

    /// In the widget's space. When all brushes are in use, it takes over the oldest.
    void drawBlob(engine::Vec2 point);
    void simulateTouch(engine::Vec2 point) { drawBlob(point); }
    void resetBlob() { restoreCover(); }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;

private:
    void fillPool(int count);

    std::vector<engine::Sprite*> pool;
    std::size_t cursor = 0;
    bool drawing = false;
    float baseScale = 1;
    std::pair<float, float> growthScale{5, 9};
    std::pair<float, float> growthSeconds{4, 6};
};

using QORBlobReader = QORReader<QORBlob>;
