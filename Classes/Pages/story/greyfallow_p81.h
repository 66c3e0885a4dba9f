#pragma once

#include "Pages/BookPage.h"
#include "Views/p81/View_greyfallow_P81_chars.h"
#include "Views/p81/View_greyfallow_P81_corleyForestTrees.h"
#include "Views/stars_view.h"
#include "Widgets/QORParallax2.h"

/// The forest by night under its stars, in layers that follow tilt and finger; the text floats in one of them.
class greyfallow_p81 : public BookPage {
public:
    greyfallow_p81() {
        registerReaders<View_greyfallow_P81_corleyForestTreesReader, View_greyfallow_P81_charsReader,
                        QORParallax2Reader, stars_viewReader>();
    }

    void onEnter() override {
        using namespace engine;
        BookPage::onEnter();
        auto* layers = require<QORParallax2>("parallaxContainer");
        auto* sky = layers->require<stars_view>("stars_view");
        moveTextInto(layers->require(language() == "en" ? "text_holder_en" : "text_holder"));
        const bool tablet = isTablet();
        layers->initWithRatios(
            {{0, 0}, {0, 0}, {0, 0}, {0.5f, 0.3f}, {0, 0}, {0.7f, 0.5f}, {0.9f, -0.3f}, {1.3f, 1}, {1.5f, 1.2f}},
            {.maxRight = tablet ? 80.f : 200.f,
             .maxLeft = tablet ? -80.f : -200.f,
             .maxTop = tablet ? 120.f : 150.f,
             .maxBottom = tablet ? 0.f : -40.f,
             .sensitivity = 0.1f,
             .deadZone = 0.15f,
             .useFinger = true});
        // The layers are set up without what was in them, so the sky is filled only now.
        sky->addStars(100, 0.5f, 1, "spine_grevel_p8_bigstar");
        layers->setMultiplierXDevice(tablet ? -20 : -40);
        layers->setMultiplierYDevice(20);
        layers->run(sequence(delay(0.5s), sineOut(moveBy(4s, {0, -35}))));
        setSwipe({.phone = 0.9f});
    }
};

using greyfallow_p81Reader = QORReader<greyfallow_p81>;
