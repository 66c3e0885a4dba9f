#include "Pages/extras/extras_p14.h"

using namespace engine;

void extras_p14::onEnter() {
    BookPage::onEnter();
    const Node* background = find("background");
    if (!scrolls() || !background)
        return;
    textImage->setAnchor({0, 0});
    upperBound = 0;
    lowerBound = (background->size().height - textImage->size().height) * 0.64f;
    textImage->setPosition({0, lowerBound});
    textImage->run(sequence(delay(2s), sineInOut(moveTo(25s, {0, upperBound}))));
}

bool extras_p14::onTouchBegan(Touch&) {
    speed = 0;
    fingerDown = true;
    // Whatever the roll was doing, the reader has the text now, for the rest of the visit.
    if (scrolls())
        textImage->stopAllActions();
    return true;
}

// The text moves per frame, not per second, and keeps the last movement's pace under a resting finger.
void extras_p14::update(float dt) {
    BookPage::update(dt);
    if (!scrolls() || speed == 0)
        return;
    if (!fingerDown) {
        speed -= speed * dt * 2.5f;
        if (speed > -0.3f && speed < 0.3f)
            speed = 0;
    }
    Vec2 next = textImage->position() + Vec2{0, speed * 0.5f};
    next.x = 0;
    if (next.y < lowerBound)
        next.y = lowerBound;
    if (next.y > upperBound)
        next.y = upperBound;
    textImage->setPosition(next);
}
