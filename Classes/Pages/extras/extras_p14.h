#pragma once

#include "Pages/BookPage.h"

/// A long text. Phones roll it up by themselves after a moment, until the reader takes it in hand; a flick leaves it
/// gliding. Tablets show it whole.
class extras_p14 : public BookPage {
public:
    void onEnter() override;
    void update(float dt) override;

private:
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override { speed = touch.delta().y; }
    void onTouchEnded(engine::Touch&) override { fingerDown = false; }

    bool scrolls() const { return !isTablet() && textImage; }

    float speed = 0;
    bool fingerDown = false;
    float upperBound = 0;
    float lowerBound = 0;
};

using extras_p14Reader = QORReader<extras_p14>;
