/*
 * Plays a timed scene on the first accepted forward turn and holds back the next page until the
 * meteor starts. passing marks the scene as begun; leaving is armed at its end and consumed by the
 * turn that fades away.
 */
#include "Pages/story/greyfallow_p8.h"

using namespace engine;

void greyfallow_p8::onEnter() {
    BookPage::onEnter();
    sky = require("background/backgroundIMG");
    meteor = find<View_greyfallow_P8_meteor>("background/meteor");
    sparks = sky->require<ParticleSystem>("spark");
    sparks->stop();
    initializeStars();
}

void greyfallow_p8::initializeStars() {
    for (const char* name : {"star_view0", "star_view1", "star_view2"})
        starFields.push_back(sky->require<stars_view>(name));
    // The three fields get 6, 12 and 18 stars.
    for (int k = 0; k < 3; ++k)
        starFields[k]->addStars(6 * (k + 1), 0.5f, 1, "spine_grevel_p8_bigstar");
}

void greyfallow_p8::turnForwardPage() {
    // If fadeTurn reports false, the gate is armed again so that a later turn can retry.
    if (!passing)
        passPage();
    else if (leaving.take() && !fadeTurn(2s))
        leaving.arm();
}

void greyfallow_p8::passPage() {
    // Returns before passing is set, so a turn made too early is not used up.
    if (!isOnEnterFinished())
        return;
    passing = true;
    const Vec2 framing = require("background/moveToBG")->position();
    cue("Pgs", 8.1f);
    if (textImage)
        textImage->run(fadeOut(5s));
    placeDialog("background/dialog1", 1)->run(sequence(delay(10s), fadeIn(5s)));
    placeDialog("background/dialog2", 2)->run(sequence(delay(15s), fadeIn(5s)));
    sky->run(sineInOut(moveTo(13s, framing)));
    require("background/trees")->run(sineIn(moveTo(8s, framing)));
    // Sparks come at 11 s and the meteor at 12.5 s, when turning on is allowed although the second
    // dialog only begins to fade in at 15 s.
    run(sequence(delay(11s), call([this] { sparks->restart(); }), delay(1.5s), call([this] {
                     if (meteor)
                         meteor->animateMeteor();
                     leaving.arm();
                 })));
}
