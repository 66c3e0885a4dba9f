#pragma once

#include "Pages/BookPage.h"
#include "Views/p59/View_greyfallow_P59_stairs.h"
#include "particles/ParticleSystem.h"

/// Stairs going down. The first touch starts the descent: the air drifts past and something is dragged below,
/// again and again. Phones show a second text before the page turns.
class greyfallow_p59 : public BookPage {
public:
    greyfallow_p59() { registerReaders<View_greyfallow_P59_stairsReader>(); }

    void onEnter() override {
        BookPage::onEnter();
        setSwipe({.tablet = 0.55f});
        Node* background = require("background");
        for (std::string_view name : {"steam", "dots", "air"})
            layers.push_back(background->require<engine::ParticleSystem>(name));
        prewarm({"background/steam", "background/dots", "background/air"}, 1000);
        if (!isTablet())
            dialogPlaceholder = placeDialog("background/dialogPH", 1);
    }

    void turnForwardPage() override {
        using namespace engine;
        if (dialogPlaceholder && !dialogShown) {
            runOnText(fadeOut(1.5s));
            dialogPlaceholder->run(sequence(delay(1.5s), call([this] { dialogShown = true; }), fadeIn(1.5s)));
            return;
        }
        BookPage::turnForwardPage();
    }

private:
    /// The drag after `delay`, then again after 20 s to 30 s, until the page stops its actions.
    void launchFx(engine::Seconds delay) { playRepeatedly(dragSound, delay, {20s, 10s}); }

    bool onTouchBegan(engine::Touch&) override {
        using namespace engine;
        if (!std::exchange(descending, true)) {
            launchFx(9s);
            cue("Pgs", 59.1f);
            for (ParticleSystem* layer : layers)
                layer->run(sineInOut(moveBy(9s, {300, -700})));
        }
        return true;
    }

    std::vector<engine::ParticleSystem*> layers;
    Node* dialogPlaceholder = nullptr;
    bool dialogShown = false;
    bool descending = false;
    FMOD::OwnedSound dragSound = loadSound("fx_greyfallow_p59_drag");
};

using greyfallow_p59Reader = QORReader<greyfallow_p59>;
