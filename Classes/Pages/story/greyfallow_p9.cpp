/*
 * Plays a meteorite's fall and its impact, and holds back the page turn meanwhile. animate()
 * starts the flight, whose action calls impact() after 12 s; impact() sets off the burst and shows
 * the second dialog. turnAllowed opens at once on a tablet, but on a phone only when that dialog
 * has faded in, 1.9 + 2 = 3.9 s later.
 */
#include "Pages/story/greyfallow_p9.h"

#include "Core/FShake.h"
#include "device/Device.h"

using namespace engine;

void greyfallow_p9::onEnter() {
    BookPage::onEnter();
    meteor = require("background/meteor");
    prewarm({"background/meteor/trail"}, 2000, Seconds{0.13});
    trail = meteor->require<ParticleSystem>("trail");
    // Gathered and silenced here; impact() restarts them all together.
    for (const char* name : {"smoke", "birds", "birds_0", "birds_1"}) {
        burst.push_back(require<ParticleSystem>(fmt::format("background/kaboom/{}", name)));
        burst.back()->stop();
    }
    firstDialog = placeDialog("background/dialogPH1", 1);
    secondDialog = placeDialog("background/dialogPH2", 2);
    removeText();
}

void greyfallow_p9::turnForwardPage() {
    // While the fall is running neither branch applies, so a forward turn is ignored.
    if (!started && !turnAllowed)
        animate();
    else if (turnAllowed)
        BookPage::turnForwardPage();
}

void greyfallow_p9::animate() {
    if (std::exchange(soundPending, false)) {
        playSound(meteorite);
        playSound(meteoriteAgain);
    }
    // Later touches stop here, so the flight cannot be started twice.
    if (std::exchange(started, true))
        return;
    run(FShake::actionWithDuration(12s, 3));
    firstDialog->run(sequence(delay(1.8s), fadeIn(2s)));
    const Vec2 impactAt = require("background/kaboom")->position();
    const Vec2 outAt = require("background/kaboomOut")->position();
    // The first leg lasts as long as the light shake above. After the impact the meteor travels on
    // for 11 s, while its trail fades.
    meteor->run(sequence(moveTo(12s, impactAt), call([this] { impact(); }), moveTo(11s, outAt)));
}

void greyfallow_p9::impact() {
    for (ParticleSystem* system : burst)
        system->restart();
    device::vibrate(0.5s);
    trail->stop();
    trail->run(fadeOut(1s));
    run(sequence(FShake::actionWithDuration(0.4s, 15), FShake::actionWithDuration(0.3s, 8),
                 FShake::actionWithDuration(0.3s, 4)));
    if (isTablet()) {
        secondDialog->run(fadeIn(2s));
        turnAllowed = true;
    } else {
        // On a phone the second dialog takes over from the first: it starts at 1.9 s, when the
        // first has almost gone. A tablet keeps both.
        firstDialog->run(fadeOut(2s));
        secondDialog->run(sequence(delay(1.9s), fadeIn(2s), call([this] { turnAllowed = true; })));
    }
}
