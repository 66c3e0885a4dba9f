#pragma once

#include "Views/ElementView.h"

/// Tobrick comes apart as the reader keeps touching: a first reaction, then six stages of pieces, one stage at most
/// every 1.5 s. Named "p63", he shows the end at once and ignores touches.
class View_greyfallow_P62_tobrick : public ElementView {
public:
    void onEnter() override;
    void update(float dt) override { sinceStage += engine::Seconds{dt}; }

private:
    bool onTouchBegan(engine::Touch& touch) override;
    void playStage(int stage);

    bool firstTouch = true;
    engine::Seconds sinceStage{0};
    int nextStage = 0;
    bool showsEnd = false;
};

using View_greyfallow_P62_tobrickReader = QORReader<View_greyfallow_P62_tobrick>;
