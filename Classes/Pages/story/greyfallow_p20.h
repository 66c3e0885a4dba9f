/*
 * Both triggers lead to leap(), which clears armed, so one page object plays the scare once. After
 * that a touch does nothing more here and a forward turn fades out over 4 s. The nodes leap()
 * moves are found in onEnter(), which must therefore run before any touch or turn.
 */
#pragma once

#include "Core/FShake.h"
#include "Pages/BookPage.h"
#include "Views/p20/View_greyfallow_P20_rabbit.h"
#include "device/Device.h"
#include "particles/ParticleSystem.h"

/// A jump scare: a rabbit leaps at the reader on the first touch (tablets) or the first forward turn.
class greyfallow_p20 : public BookPage {
public:
    greyfallow_p20() { registerReaders<View_greyfallow_P20_rabbitReader>(); }

    void onEnter() override {
        BookPage::onEnter();
        scene = require("container/background");
        dialog = placeDialog("container/text_holder", 1, true);
        rabbit = scene->require<View_greyfallow_P20_rabbit>("rabbit");
        prewarm({"container/background/Particle_1"}, 1000);
    }

    // The turn that sets off the leap is used up by it: the page stays until the next forward
    // turn.
    void turnForwardPage() override {
        if (armed)
            leap(true);
        else
            fadeTurn(4s);
    }

private:
    bool onTouchBegan(engine::Touch&) override {
        if (armed && isTablet())
            leap(false);
        return true;
    }

    void leap(bool fromTurn) {
        using namespace engine;
        // Read before the zoom starts, so the second scaleTo can return to it: a scene at 0.8
        // grows to 2.0 and comes back to 0.8.
        const float scale = scene->scale();
        cue("Pgs", 20.1f);
        rabbit->animate();
        // On tablets the text stays visible and just shakes along with the page.
        if (fromTurn && !isTablet() && textImage)
            textImage->run(fadeOut(1.2s));
        revealDialog(dialog, 1.3s, 2s);
        armed = false;
        scene->run(sequence(sineInOut(scaleTo(0.3s, 2.5f * scale)), delay(0.3s), sineOut(scaleTo(0.5s, scale))));
        run(FShake::actionWithDuration(1.5s, 10));
        if (textImage)
            textImage->run(FShake::actionWithDuration(1.5s, 5));
        device::vibrate(0.5s);
    }

    bool armed = true;
    Node* scene = nullptr;
    Node* dialog = nullptr;
    View_greyfallow_P20_rabbit* rabbit = nullptr;
};

using greyfallow_p20Reader = QORReader<greyfallow_p20>;
