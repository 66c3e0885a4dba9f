/*
 * Plays three loops at once on one skeleton and carries the insect over a zone, either straight
 * across or, for "bug03", shrinking towards a point inside it. Both flights end in land, which
 * lowers running, parks the insect far away and makes it opaque again for the next flight.
 */
#include "Views/units/View_greyfallow_P34_bug.h"

#include "base/Random.h"
#include "scene/Screen.h"

using namespace engine;

void View_greyfallow_P34_bug::onEnter() {
    ElementViewOn::onEnter();
    const bool opening = name() == "bug_principio";
    loadSkeleton(opening ? fmt::format("spine_grevel_p34_bug0{}", int(1 + 4.9f * randomFraction()))
                         : fmt::format("spine_grevel_p34_{}", name()));
    spine->loop(0, "wings");
    spine->loop(1, "glow");
    spine->loop(2, "fly");
    setSpine(spine, true);
    // A bare step for the inherited run: it neither raises running nor ends in land.
    if (opening)
        run(moveBy(6s, {2000, 200}));
}

// A touch on the insect shows nothing.
bool View_greyfallow_P34_bug::onTouchBegan(Touch& touch) {
    if (hitsSkeleton(touch))
        ready = false;
    return true;
}

void View_greyfallow_P34_bug::run(const Rect& zone, Side side) {
    lastZone = zone;
    running = true;
    if (name() == "bug03")
        dive(zone, side);
    else
        cross(zone, side);
}

void View_greyfallow_P34_bug::cross(const Rect& zone, Side side) {
    const float width = zone.size.width;
    const float w = getSpineSize().width;
    const float startY = zone.origin.y + randomFraction() * zone.size.height;
    setPosition({side == Side::FromRight ? width + 4 * w : -4 * w, startY});
    // The facing, not the side, picks the end, so the two must agree beforehand. The height factor
    // is 0.5 to 1.5: a start at 400 ends between 200 and 600.
    const Vec2 target{isFacingRight() ? 1.1f * width : -1.1f * width, position().y * (0.5f + randomFraction())};

    const int curve = int(2.9f * randomFraction());
    // Compared as a double, a scale of 0.8f is slightly above 0.8 and so gets the shorter range of
    // 4 to 6.5 s; smaller insects take 6 to 9 s.
    const float duration = double(scale()) > 0.8 ? 4 + 2.5f * randomFraction() : 6 + 3 * randomFraction();
    if (int(1.9f * randomFraction()) == 0) {
        // Bobs outlast the flight and pile up over later ones.
        const Seconds bob(duration > 7 ? 1.9f + 0.6f * randomFraction() : 2.8f + 1.2f * randomFraction());
        run(repeat(sequence(sineInOut(moveBy(bob, {0, 100})), sineInOut(moveBy(bob, {0, -100}))), 1000));
    }
    Step move = moveTo(Seconds(duration), target);
    move = curve == 0 ? sineIn(move) : curve == 1 ? sineInOut(move) : sineOut(move);
    run(sequence(move, call([this] { land(); })));
}

void View_greyfallow_P34_bug::dive(const Rect& zone, Side side) {
    const float w = getSpineSize().width;
    const float startY = randomFraction() * zone.size.height;
    setPosition({side == Side::FromRight ? visibleSize().width + 4 * w : -4 * w, startY});
    const Vec2 target{zone.origin.x + randomFraction() * zone.size.width,
                      zone.origin.y + randomFraction() * zone.size.height};

    const Seconds duration(2.5f + 1.5f * randomFraction());
    const float restScale = spine->scale();
    spine->setScale(4.0f);
    // Shrinks with the same length and ease as the move below, so size and place keep step. The
    // extra 0.2 s lets land take the insect away first; otherwise its jump back to the rest scale
    // could be seen.
    spine->run(sequence(easeIn(scaleTo(duration, 0.1f), 0.4f), delay(0.2s),
                        call([this, restScale] { spine->setScale(restScale); })));
    // Both branches end together: a dive of 3 s waits 2.6 s and fades for 0.4 s. The shortest dive
    // is 2.5 s, so the wait is never negative.
    run(sequence(together(easeIn(moveTo(duration, target), 0.4f), sequence(delay(duration - 0.4s), fadeOut(0.4s))),
                 call([this] { land(); })));
}

void View_greyfallow_P34_bug::land() {
    running = false;
    // Moved away before the opacity returns, which a dive has faded to nothing.
    setPosition({-10000, 10000});
    setOpacity(255);
}
