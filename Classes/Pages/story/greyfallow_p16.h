#pragma once

#include "Pages/BookPage.h"
#include "Views/p16/View_greyfallow_P16_crater.h"
#include "Views/p16/View_greyfallow_P16_drop.h"
#include "Views/p16/View_greyfallow_P16_glows.h"
#include "Views/p16/View_greyfallow_P16_lightning.h"
#include "Views/p16/View_greyfallow_P16_meteor.h"

/// The storm over the meteor: each touch, up to six, brings down a strike once the last one's shaking is over.
class greyfallow_p16 : public BookPage {
public:
    greyfallow_p16();

    void onEnter() override;
    void turnForwardPage() override { fadeTurn(2s); }
    /// Leaving keeps the swipe that is under way, as this page always has.
    void onExitTransitionStarted() override {}

private:
    bool onTouchBegan(engine::Touch& touch) override;
    void strike();

    Node* flashOverlay = nullptr;
    Node* darkOverlay = nullptr;
    View_greyfallow_P16_glows* glows = nullptr;
    std::vector<View_greyfallow_P16_crater*> stormLayers;
    View_greyfallow_P16_meteor* meteor = nullptr;
    View_greyfallow_P16_lightning* lightning = nullptr;
    engine::ParticleSystem* strikeParticles = nullptr;
    engine::ParticleSystem* rightParticles = nullptr;
    engine::ParticleSystem* leftParticles = nullptr;
    engine::ParticleSystem* explodeParticles = nullptr;
    int strikes = 0;
    bool armed = true;
};

using greyfallow_p16Reader = QORReader<greyfallow_p16>;
