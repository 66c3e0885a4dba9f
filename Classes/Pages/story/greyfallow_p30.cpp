/*
 * Moves a wide landscape between two ends. atRightEnd tells which end the page is at or heading
 * for, and so whether a turn pans or leaves. The container's position has two writers: the action
 * started by panTo(), and update(), which applies the speed recorded by the touch handlers. They
 * give way to each other, as a touch stops the action and a new pan zeroes the speed.
 */
#include "Pages/story/greyfallow_p30.h"

using namespace engine;

namespace {

const std::vector<Vec2> layerRatios{{0.8f, 0.5f}, {1.1f, 0.6f}, {1.1f, 0.6f}, {1.1f, 0.7f}, {1.1f, 0.7f}, {1.4f, 0.6f},
                                    {1.3f, 0.9f}, {1.6f, 1.0f}, {1.6f, 1.0f}, {1.6f, 1.0f}, {1.8f, 1.0f}, {1.8f, 1.1f},
                                    {1.8f, 1.1f}, {1.8f, 1.1f}, {0, 0},       {1.8f, 1.1f}, {1.8f, 1.1f}, {1.8f, 1.1f},
                                    {1.9f, 1.1f}, {2.2f, 1.1f}, {2.2f, 1.2f}, {2.3f, 1.2f}, {3.5f, 1.2f}, {2.5f, 1.2f},
                                    {2.5f, 1.2f}, {2.7f, 1.2f}, {2.7f, 1.3f}, {0, 0}};

} // namespace

void greyfallow_p30::onEnter() {
    BookPage::onEnter();
    container = find<QORParallax2>("parallaxContainer");
    if (!container)
        return;
    loadDialogWithIndex(1, container->find("dialogPH"));
    // Negative because the container must move left to show its right side: a width of 4000 gives
    // -2000 on tablets and -1768 on phones.
    rightEnd = -container->size().width * (isTablet() ? 0.5f : 0.442f);
    leftLimit = 0;
    moveTextInto(container->find("textPH1"));

    const std::initializer_list<std::string_view> units{"bug01", "bug02", "bug03", "bug04", "bug05", "bug06"};
    // The pairs hold pointers, so the loop sets up the member swarms themselves and not copies.
    for (auto [swarm, zoneName] : {std::pair{&firstSwarm, "bugZone1"}, std::pair{&secondSwarm, "bugZone2"}}) {
        Node* zone = container->find(zoneName);
        swarm->rateMinSpawn(1.5s);
        swarm->rateMaxSpawn(2.5s);
        swarm->setSpawnZone(zone);
        enlistUnits<View_greyfallow_P32_generic_bug>(*swarm, zone, units);
    }
    firstSwarm.start();
    secondSwarm.start();

    // With all four limits at 0 the widget's own tilt and drag move nothing: only the page's pans and drags do.
    container->setCanUseFinger(false);
    container->setCanUpdateGyroscope(false);
    setUpParallax(container,
                  {.ratios = layerRatios,
                   .tuning = {.sensitivity = isTablet() ? 0.3f : 0.5f, .deadZone = 0.15f, .useFinger = true}});
    // Stays off, like the finger and gyroscope switches above, until panTo() turns all three on.
    container->canMove = false;

    // Coming back from the following page starts at the far end, so a backward turn pans and a
    // forward turn leaves. dragAllowed is still false here, so dragging begins with the first pan.
    if (manager->isComingFromRightPage()) {
        atRightEnd = true;
        container->setPosition({rightEnd, 0});
    }
}

void greyfallow_p30::update(float dt) {
    BookPage::update(dt);
    if (dragSpeed != 0 && dragAllowed && container) {
        if (!fingerDown) {
            // After the finger lifts the speed shrinks by a share of itself: 20 at a dt of 0.02
            // becomes 19. Such a decay does not reach zero by itself, hence the cut-off below 0.3.
            dragSpeed -= dragSpeed * dt * 2.5f;
            if (std::abs(dragSpeed) < 0.3f)
                dragSpeed = 0;
        }
        // A speed of -20 shifts the landscape 6 to the left in one update. The clamp needs
        // rightEnd to be no greater than leftLimit, which holds because rightEnd is a negated
        // width.
        container->setPosition({std::clamp(container->position().x + 0.3f * dragSpeed, rightEnd, leftLimit), 0});
    }
    firstSwarm.update(dt);
    secondSwarm.update(dt);
}

bool greyfallow_p30::onTouchBegan(Touch&) {
    // A touch halts both the glide and a running pan, but leaves atRightEnd as the pan set it.
    dragSpeed = 0;
    fingerDown = true;
    if (container)
        container->stopAllActions();
    return true;
}

void greyfallow_p30::onTouchMoved(Touch& touch) {
    if (dragAllowed)
        dragSpeed = touch.delta().x;
}

void greyfallow_p30::turnForwardPage() {
    if (!atRightEnd && container) {
        // Set when the pan starts, not when it ends, so a second forward turn within the 5 s
        // leaves the page.
        atRightEnd = true;
        panTo(rightEnd);
        return;
    }
    if (hasMarker("iphone"))
        BookPage::turnForwardPage();
    else
        fadeTurn(4s);
}

void greyfallow_p30::turnBackPage() {
    // atRightEnd becomes true only where container is known to exist, so panTo() can use it below
    // without a check.
    if (!atRightEnd)
        return BookPage::turnBackPage();
    atRightEnd = false;
    panTo(leftLimit);
}

// The swipe that asked for the pan leaves a speed behind, which would carry the landscape on past the end.
void greyfallow_p30::panTo(float x) {
    // Ends a pan still running the other way, which would otherwise compete with the new one for
    // the position.
    container->stopAllActions();
    container->canMove = true;
    container->setCanUseFinger(true);
    container->setCanUpdateGyroscope(true);
    dragAllowed = true;
    dragSpeed = 0;
    container->run(sineInOut(moveTo(5s, {x, 0})));
}
