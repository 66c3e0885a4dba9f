/*
 * Loads the skeleton that the node's name picks, starts its loops, and flies it over a zone each
 * time the two-argument run is called. That call raises running and hands over to one of two
 * flights, each of which ends in a step that lowers it again. Length, height and target are drawn
 * anew for each flight.
 */
#include "Views/units/View_greyfallow_P32_generic_bug.h"

#include "base/Random.h"

using namespace engine;

void View_greyfallow_P32_generic_bug::onEnter() {
    ElementViewOn::onEnter();
    const bool opening = name() == "bug_principio";
    // For a fraction from 0 to 1 the number runs from 1 to 5: 0.5 gives int(3.45), so "bug03".
    loadSkeleton(opening ? fmt::format("spine_grevel_p32_bug0{}", int(1 + 4.9f * randomFraction()))
                         : fmt::format("spine_grevel_p32_{}", name()));
    setSpine(spine, true);
    spine->loop(0, "repose");
    if (name() != "vurm")
        spine->loop(1, "wings");
    // The inherited run takes a bare step, so this flight leaves running as it was. It covers 2000
    // units in 3 to 6 s and drifts at most 200 up or down.
    if (opening)
        run(moveBy(Seconds(3 + 3 * randomFraction()), {2000, 400 * randomFraction() - 200}));
}

void View_greyfallow_P32_generic_bug::run(const Rect& zone, Side side) {
    lastZone = zone;
    running = true;
    if (name() == "skull" || name() == "bee" || name() == "vurm")
        growTowardsTheReader(zone, side);
    else
        cross(zone, side);
}

namespace {

Step eased(Step move, int curve) {
    switch (curve) {
    case 0:
        return sineIn(std::move(move));
    case 1:
        return sineInOut(std::move(move));
    default:
        return sineOut(std::move(move));
    }
}

} // namespace

void View_greyfallow_P32_generic_bug::cross(const Rect& zone, Side side) {
    const float s = scale();
    const float width = zone.size.width;
    const float w = getSpineSize().width;
    const float r = randomFraction();
    // Larger bugs pass faster, as nearer ones would. A scale of 0.8 with r = 0.5 takes 3.5 + 1 =
    // 4.5 s.
    const float duration = s >= 0.9f ? 2.5f + 2 * r : s >= 0.74f ? 3.5f + 2 * r : 4.5f + 2.5f * r;

    if (side == Side::FromRight)
        setPosition({width + 4 * w, randomFraction() * zone.size.height});
    else
        setPosition({-4 * w, randomFraction() * zone.size.height});
    // The end follows the way the bug faces, not the side, so the facing must already suit the
    // side when run is called. The height changes by a factor of 0.8 to 1.4: a start at 500 ends
    // between 400 and 700.
    const Vec2 target{isFacingRight() ? 1.1f * width : -1.1f * w, position().y * (0.8f + 0.6f * randomFraction())};

    const int curve = int(2.9f * randomFraction());
    // Zero for fractions below about 0.53, so roughly every second flight bobs.
    if (int(1.9f * randomFraction()) == 0) {
        // Bobs outlast the flight and pile up over later ones.
        const Seconds bob(duration > 6 ? 1 + 1.2f * randomFraction() : 2 + randomFraction());
        run(repeat(sequence(sineInOut(moveBy(bob, {0, 50})), sineInOut(moveBy(bob, {0, -50}))), 1000));
    }
    run(sequence(eased(moveTo(Seconds(duration), target), curve), call([this] { running = false; })));
}

void View_greyfallow_P32_generic_bug::growTowardsTheReader(const Rect& zone, Side side) {
    const float x = zone.origin.x, y = zone.origin.y;
    const float width = zone.size.width, height = zone.size.height;
    if (side == Side::FromRight)
        setPosition({x + randomFraction() * (width / 2 - x), y + randomFraction() * (height - y)});
    else
        setPosition({width / 2 + randomFraction() * (width - width / 2), y + randomFraction() * (height - y)});
    const Vec2 target{isFacingRight() ? 2 * width : -1.5f * getSpineSize().width,
                      position().y * (0.3f + 1.5f * randomFraction())};

    // Read before the scale is overwritten, as the closing step needs it to undo the growth. Only
    // the skeleton grows; the node's own scale stays.
    const float restScale = spine->scale();
    spine->setScale(0.1f);
    const Seconds duration(4 + 2 * randomFraction());
    spine->run(sequence(scaleTo(duration, 3.0f), call([this, restScale] {
                            spine->setScale(restScale);
                            setPosition({-10000, 10000});
                        })));
    // Lasts as long as the growth, so the bug reaches its target at full size.
    run(sequence(sineIn(moveTo(duration, target)), call([this] { running = false; })));
}
