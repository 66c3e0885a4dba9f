/*
 * Loads a new skeleton at each entry and starts it with the blue skin and the blur loop, which the
 * setters can change afterwards.
 */
#include "Widgets/QORSpineCrepitar.h"

using namespace engine;

void QORSpineCrepitar::onEnter() {
    Node::onEnter();
    // The skeleton of an earlier entry goes first, or two would be shown after a second one.
    removeChild(spine);
    spine = Skeleton::load("Spines/miscelaneo/crepitar.json", "Spines/miscelaneo/crepitar.atlas");
    setSkin(SkinCrepitar::Blue);
    setAnimation(AnimationCrepitar::Blur);
    addChild(spine);
}

void QORSpineCrepitar::setSkin(SkinCrepitar skin) {
    // The order must match the enum: White is 1 and picks "white". A value past the end is
    // ignored.
    static constexpr std::array names{"blue", "white", "yellow"};
    if (const auto index = static_cast<std::size_t>(skin); spine && index < names.size())
        spine->setSkin(names[index]);
}

void QORSpineCrepitar::setAnimation(AnimationCrepitar animation) {
    static constexpr std::array names{"blur", "shine"};
    if (const auto index = static_cast<std::size_t>(animation); spine && index < names.size())
        spine->loop(0, names[index]);
}
