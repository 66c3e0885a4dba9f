#pragma once

#include "Pages/BookPage.h"
#include "Views/p79/View_greyfallow_P79_forest.h"
#include "Views/p79/View_greyfallow_P79_sky.h"

/// The forest at night; the first forward turn brings the storm instead of the next page.
class greyfallow_p79 : public BookPage {
public:
    greyfallow_p79() {
        registerReaders<View_greyfallow_P79_skyReader, View_greyfallow_P79_forestReader>();
        audio().loadAndPlayFX("fx_greyfallow_p79_forest", true, FXKind::Ambient);
        ++forestListeners;
        tap = loadSound("fx_greyfallow_p79_tap");
    }

    ~greyfallow_p79() override { stopListening(); }

    void onEnter() override {
        BookPage::onEnter();
        Node* background = require("background");
        if ((dialog = background->find("dialogPH1")))
            loadDialogWithIndex(1, dialog, false);
        trees = background->require<engine::ParticleSystem>("trees");
        ray = background->require<engine::ParticleSystem>("ray");
        prewarm({"background/trees", "background/ray"}, 2000, engine::Seconds{0.13f});
    }

    void animate() {
        if (!armed)
            return;
        playSound(tap);
        ray->stop();
        trees->stop();
        cue("Pgs", 79.1f);
        require<View_greyfallow_P79_sky>("background/sky")->animate();
        require<View_greyfallow_P79_forest>("background/forest")->animate();
        armed = false;
        if (dialog)
            crossFadeTextTo(dialog, 1s, 1.5s, 3s);
    }

    void turnForwardPage() override {
        if (armed)
            animate();
        else
            BookPage::turnForwardPage();
    }

    bool onTouchBegan(engine::Touch&) override {
        if (!dialog)
            animate();
        return true;
    }

    // The swipe is left as it was while the page leaves.
    void onExitTransitionStarted() override {}

    // The forest is heard on this page alone; a fresh copy of the page, built before this one has gone, keeps it.
    void onExit() override {
        stopListening();
        BookPage::onExit();
    }

private:
    void stopListening() {
        if (std::exchange(listening, false) && --forestListeners == 0)
            audio().stopAmbientFX();
    }

    static inline int forestListeners = 0;
    bool listening = true;
    bool armed = true;
    engine::ParticleSystem* trees = nullptr;
    engine::ParticleSystem* ray = nullptr;
    Node* dialog = nullptr;
    FMOD::OwnedSound tap;
};

using greyfallow_p79Reader = QORReader<greyfallow_p79>;
