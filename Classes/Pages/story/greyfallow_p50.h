#pragma once

#include "Pages/BookPage.h"
#include "Pages/ParallaxRow.h"
#include "Views/p50/View_greyfallow_P50_dallow_pit.h"
#include "Views/p50/View_greyfallow_P50_pit_front.h"

/// Looking down into a pit that follows the tilt. The first forward turn wakes what is down there, and a moment
/// later lightning flashes; once the figure has moved, its words appear and the page may turn.
class greyfallow_p50 : public BookPage {
public:
    greyfallow_p50() {
        registerReaders<QORParallax2Reader, View_greyfallow_P50_dallow_pitReader,
                        View_greyfallow_P50_pit_frontReader>();
    }

    void onEnter() override {
        using namespace engine;
        BookPage::onEnter();
        auto* layers = require<QORParallax2>("parallaxContainer");
        dialog = placeDialog("dialog", 1);
        pitFrontView = layers->require<View_greyfallow_P50_pit_front>("spine_front");
        pitView = layers->require<View_greyfallow_P50_dallow_pit>("spine_dallow");
        pitView->setCallback([this] {
            dialog->run(sineInOut(fadeIn(2s)));
            turnAllowed = true;
        });
        setUpParallax(layers, {.ratios = {{1, 0.6f}, {1, 0.6f}, {0, 0}, {0, 0}},
                               .tuning = {.maxRight = 100,
                                          .maxLeft = isTablet() ? -100.f : -70.f,
                                          .maxTop = 100,
                                          .maxBottom = -100,
                                          .invertX = true,
                                          .sensitivity = 0.2f,
                                          .deadZone = 0.15f,
                                          .useFinger = true}});
        layers->run(sequence(delay(0.5s), sineOut(moveBy(4s, {-20, 0}))));
        // Only the tilt moves the pit.
        layers->setCanUseFinger(false);
    }

    void turnForwardPage() override {
        using namespace engine;
        if (firstTurnArmed.take()) {
            runOnText(sineInOut(fadeOut(2s)));
            pitFrontView->animate();
            pitView->animate();
            playSound(roomSound);
            cue("Pgs", 50.1f);
            run(sequence(delay(5.5s), call([this] { flashTorch(); })), flashTag);
        } else if (turnAllowed) {
            BookPage::turnForwardPage();
        }
    }

    // A flash still to come would light the torch over the next page.
    void onExitTransitionStarted() override {
        stopAction(flashTag);
        turnFlashOff();
        BookPage::onExitTransitionStarted();
    }

private:
    static constexpr int flashTag = 50;

    Node* dialog = nullptr;
    View_greyfallow_P50_pit_front* pitFrontView = nullptr;
    View_greyfallow_P50_dallow_pit* pitView = nullptr;
    TurnGate firstTurnArmed{true};
    bool turnAllowed = false;
    FMOD::OwnedSound roomSound = loadSound("fx_greyfallow_p50_room");
};

using greyfallow_p50Reader = QORReader<greyfallow_p50>;
