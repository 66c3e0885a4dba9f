/*
 * On entry the page makes the menu button transparent, prewarms two emitters, gives the parallax
 * container its ratios and limits, and sets it moving. Without a parent, controls or a menu
 * button, the first of these is skipped and the rest goes on.
 */
#pragma once

#include "Core/QORPageControls.h"
#include "Pages/BookPage.h"
#include "Views/p10/View_greyfallow_P10_character.h"
#include "Views/p10/View_greyfallow_P10_shine.h"
#include "Widgets/QORParallax2.h"
#include "particles/ParticleSystem.h"

/// The crater in layers that follow tilt and finger; the whole scene settles a little after the page opens.
class greyfallow_p10 : public BookPage {
public:
    greyfallow_p10() {
        registerReaders<View_greyfallow_P10_characterReader, QORParallax2Reader, View_greyfallow_P10_shineReader>();
    }

    void onEnter() override {
        using namespace engine;
        BookPage::onEnter();
        // The scene wants no menu button, but the controls stay as they are.
        if (auto* controls = parent() ? parent()->find<QORPageControls>("page-controls") : nullptr)
            if (controls->menuButton)
                controls->menuButton->setOpacity(0);

        prewarm({"parallaxContainer/crater/particle_big", "parallaxContainer/crater/particle_little"}, 2000,
                Seconds{0.16});

        // The result is used unchecked, so the scene must hold a QORParallax2 under this name.
        auto* layers = require<QORParallax2>("parallaxContainer");
        // After the leading {0, 0} the ratios fall from 2 to 0.3, and the last two pairs are
        // weaker in y than in x. The limits are even across, 200 either way, but run only from 0
        // to -200 in y.
        layers->initWithRatios({{0, 0},
                                {2, 2},
                                {1.7f, 1.7f},
                                {1.3f, 1.3f},
                                {1.2f, 1.3f},
                                {1.3f, 1.2f},
                                {1.1f, 1.1f},
                                {1.1f, 1.1f},
                                {0.8f, 0.8f},
                                {0.8f, 0.8f},
                                {0.5f, 0.5f},
                                {0.5f, 0.5f},
                                {0.5f, 0.5f},
                                {0.5f, 0.5f},
                                {0.5f, 0.5f},
                                {0.5f, 0.5f},
                                {0.3f, 0.1f},
                                {0.3f, 0.1f}},
                               {.maxRight = 200,
                                .maxLeft = -200,
                                .maxTop = 0,
                                .maxBottom = -200,
                                .sensitivity = 0.1f,
                                .deadZone = 0.15f,
                                .useFinger = true});
        // The two axes take multipliers of equal size and opposite sign.
        layers->setMultiplierXDevice(-40);
        layers->setMultiplierYDevice(40);
        // The container itself is moved, 35 down in y, and comes to rest 3s after entry (0.5 +
        // 2.5). The move is relative, so it starts from wherever the container stands.
        layers->run(sequence(delay(0.5s), sineOut(moveBy(2.5s, {0, -35}))));
    }
};

using greyfallow_p10Reader = QORReader<greyfallow_p10>;
