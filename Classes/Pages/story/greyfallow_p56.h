#pragma once

#include "Pages/BookPage.h"
#include "Views/p56/View_greyfallow_P56_bed.h"
#include "Views/p56/View_greyfallow_P56_corley.h"
#include "Views/p56/View_greyfallow_P56_rockchair.h"
#include "Views/p56/View_greyfallow_P56_wenna.h"

/// The room with the rocking chair. The first touch (or forward turn) startles the children and rocks the chair;
/// the next forward turn glides the camera away through coloured dust and fades to the next page.
class greyfallow_p56 : public BookPage {
public:
    greyfallow_p56() {
        registerReaders<View_greyfallow_P56_bedReader, View_greyfallow_P56_corleyReader,
                        View_greyfallow_P56_wennaReader, View_greyfallow_P56_rockchairReader>();
    }

    void onEnter() override;
    void turnForwardPage() override;
    // A turn made during the outro must not be followed by the outro's own.
    void onExitTransitionStarted() override {
        stopAllActions();
        BookPage::onExitTransitionStarted();
    }

private:
    bool onTouchBegan(engine::Touch&) override {
        tap();
        return true;
    }

    void tap();
    void outro();
    void forEachColour(const std::function<void(engine::ParticleSystem&)>& act) const;

    Node* container = nullptr;
    View_greyfallow_P56_corley* corleyView = nullptr;
    View_greyfallow_P56_wenna* wennaView = nullptr;
    View_greyfallow_P56_rockchair* chairView = nullptr;
    Node* colourNode = nullptr;
    Node* colourEndpoint = nullptr;
    Node* finalPositionSize = nullptr;
    TurnGate tapArmed{true};
    bool outroStarted = false;
    TurnGate leaving;
    FMOD::OwnedSound rockingChairSound = loadSound("fx_greyfallow_p56_rockingchair");
    FMOD::OwnedSound tapSound = loadSound("fx_greyfallow_p56_tap");
};

using greyfallow_p56Reader = QORReader<greyfallow_p56>;
