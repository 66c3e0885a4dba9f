/*
 * Runs the swipe hint as a chain of actions in which the end of one hint starts the next, and
 * counts the hints to turn the page once.
 */
#include "Core/QORFinger.h"

#include "Core/QORManager.h"
#include "actions/Actions.h"

using namespace engine;

namespace {

constexpr Vec2 stroke{-900, 0};
constexpr int hintsBeforeTurn = 3;

} // namespace

void QORFinger::onEnter() {
    Node::onEnter();
    if (!children().empty())
        finger = children().front();
    animate();
}

void QORFinger::animate() {
    // One hint takes 5 + 3 * 0.5 = 6.5 seconds. Without a child nothing runs, so the page is not
    // turned either.
    if (finger)
        finger->run(sequence(delay(5s), together(fadeIn(0.5s), scaleTo(0.5s, 1)),
                             easeInOut(moveTo(0.5s, finger->position() + stroke), 2),
                             together(fadeOut(0.5s), scaleTo(0.5s, 1.2f)), call([this] { hintEnded(); })));
}

void QORFinger::hintEnded() {
    // Put back before animate, which computes its goal from the current position; otherwise each
    // hint would start 900 further left.
    finger->setPosition(finger->position() - stroke);
    animate();
    // Equality, not "at least": later hints go on without another turn.
    if (++hintCount == hintsBeforeTurn)
        QORManager::sharedQORManager()->turnForwardPage();
}
