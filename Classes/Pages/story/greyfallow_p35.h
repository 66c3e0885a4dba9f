/*
 * Gives the shared ink and flies behaviour its own sounds and third stage, and moves the stages on
 * only while the reader is touching. A forward turn fades over 4 s on every device.
 */
#pragma once

#include "Pages/InkFliesPage.h"
#include "Views/p35/View_greyfallow_P35_character.h"

class greyfallow_p35 : public InkFliesPage {
public:
    greyfallow_p35() : InkFliesPage({.inkSound = "fx_greyfallow_p35_rasca", .cue = "tap_p35", .thirdStage = 2.0f}) {
        registerReaders<View_greyfallow_P35_characterReader>();
    }

    void onEnter() override {
        InkFliesPage::onEnter();
        setSwipe({.tablet = 0.55f});
    }

    void update(float dt) override {
        InkFliesPage::update(dt);
        if (touching)
            advanceStages(dt);
    }

    void turnForwardPage() override { fadeTurn(4s); }
};

using greyfallow_p35Reader = QORReader<greyfallow_p35>;
