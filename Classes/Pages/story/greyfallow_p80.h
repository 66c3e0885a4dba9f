/*
 * Hands the explosions to the corley view and answers its callbacks with shakes, flashes and
 * particles. onEnter registers the three listeners before any turn can start the blasts. armed
 * makes the first forward turn the one that starts them, and busy holds back later turns
 * meanwhile.
 */
#pragma once

#include "Pages/BookPage.h"
#include "Views/p80/View_greyfallow_P80_corley.h"
#include "Views/stars_view.h"
#include "particles/ParticleSystem.h"

/// Under the stars, the first forward turn blows up the bush and the forest; once the blasts have settled the next
/// one leaves the page.
class greyfallow_p80 : public BookPage {
public:
    greyfallow_p80() {
        registerReaders<View_greyfallow_P80_corleyReader, View_greyfallow_P80_bushReader,
                        View_greyfallow_P80_forestReader, stars_viewReader>();
    }

    void onEnter() override {
        BookPage::onEnter();
        container = require("container");
        dialog = placeDialog("dialogPH1", 1);
        for (int i = 0; i < 50; ++i)
            container->require<stars_view>("stars_view")
                ->initStars(0.3f, 0.8f, 0.3f, 0.6f, 127, 255, "spine_grevel_p8_bigstar", "repose");
        corley = container->require<View_greyfallow_P80_corley>("corley");
        blast = container->require<engine::ParticleSystem>("particle");
        blast->stop();
        // The first blast shakes for 2.1 s, falling from 50 to 5, and is the one that sets off the
        // particles; the second lasts 1.3 s and peaks at 25.
        corley->setShake1Listener([this] {
            flash();
            container->run(shakes({{0.8s, 50}, {0.5s, 20}, {0.4s, 10}, {0.4s, 5}}));
            blast->restart();
        });
        corley->setShake2Listener([this] {
            flash();
            container->run(shakes({{0.2s, 10}, {0.5s, 25}, {0.3s, 10}, {0.3s, 5}}));
        });
        corley->setEndExplosionsListener([this] { busy = false; });
    }

    void turnForwardPage() override {
        using namespace engine;
        crossFadeTextTo(dialog, 1s, 1s, 2s);
        if (std::exchange(armed, false)) {
            // Set before the view is started, so that a callback clearing it cannot be overwritten
            // afterwards.
            busy = true;
            corley->turnForwardPage(container->require<View_greyfallow_P80_bush>("bush"),
                                    container->require<View_greyfallow_P80_forest>("forest"));
            // Four shakes of 1.1 s build up from 2 to 6.5 and end at 4.4 s, inside the 5 s zoom
            // that runs beside them.
            container->run(shakes({{1.1s, 2}, {1.1s, 3}, {1.1s, 4}, {1.1s, 6.5f}}));
            // The end of the zoom clears busy as the end listener does, so whichever comes first
            // lets the next turn through.
            container->run(sequence(sineInOut(scaleTo(5s, 1.4f)), call([this] { busy = false; })));
        } else if (!busy) {
            fadeTurn(2s);
        }
    }

private:
    void flash() { flashTorch(0.2s); }

    bool armed = true;
    bool busy = false;
    Node* container = nullptr;
    Node* dialog = nullptr;
    View_greyfallow_P80_corley* corley = nullptr;
    engine::ParticleSystem* blast = nullptr;
};

using greyfallow_p80Reader = QORReader<greyfallow_p80>;
