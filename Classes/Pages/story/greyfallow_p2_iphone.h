/*
 * Builds the forest page on a parallax widget. The constructor registers the widget's reader
 * beside those of the two views, and onEnter() then fetches the widget by type, puts the text
 * inside it and gives it its ratios and limits.
 */
#pragma once

#include "Pages/ForestPage.h"
#include "Views/p2/View_greyfallow_P2_background.h"
#include "Views/p2/View_greyfallow_P2_forest.h"
#include "Widgets/QORParallax2.h"

/// On phones the picture is a parallax, and the text rides on one of its layers.
class greyfallow_p2_iphone : public ForestPage {
public:
    greyfallow_p2_iphone() {
        registerReaders<QORParallax2Reader, View_greyfallow_P2_forestReader, View_greyfallow_P2_backgroundReader>();
    }

    void onEnter() override {
        ForestPage::onEnter();
        auto* layers = require<QORParallax2>("parallaxContainer");
        // The holder is looked up inside the parallax and not on the page, which is what makes the
        // text move with the picture.
        moveTextInto(layers->require("text_holder"));
        // The vertical limits are uneven: 50 at the top but 30 at the bottom, while both sides get
        // 80.
        layers->initWithRatios({{0.3f, 0.3f}, {-1, 1}, {1.5f, 1.5f}}, {.maxRight = 80,
                                                                       .maxLeft = -80,
                                                                       .maxTop = 50,
                                                                       .maxBottom = -30,
                                                                       .sensitivity = 0.05f,
                                                                       .deadZone = 0.15f,
                                                                       .useFinger = true});
        layers->setMultiplierXDevice(25);
        layers->setMultiplierYDevice(25);
    }
};

using greyfallow_p2_iphoneReader = QORReader<greyfallow_p2_iphone>;
