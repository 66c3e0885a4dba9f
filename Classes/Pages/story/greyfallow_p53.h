/*
 * Prepares a layered scene on entry and plays a one-time change on the first forward turn. onEnter
 * looks up the views, mists and second text that turnForwardPage later uses without checks, so it
 * must have run first. firstTurnArmed decides between the two meanings of a turn: taken once, it
 * lets the following turns through to BookPage.
 */
#pragma once

#include "Pages/BookPage.h"
#include "Pages/ParallaxRow.h"
#include "Views/p53/View_greyfallow_P53_branches_trees.h"
#include "Views/p53/View_greyfallow_P53_corley.h"
#include "Views/p53/View_greyfallow_P53_floor_house.h"
#include "particles/ParticleSystem.h"

/// The girl among the trees, in layers that follow tilt and finger. The first forward turn stirs the trees, clears
/// the mist and swaps the text for a second one; the next turn leaves at once.
class greyfallow_p53 : public BookPage {
public:
    greyfallow_p53() {
        registerReaders<QORParallax2Reader, View_greyfallow_P53_corleyReader, View_greyfallow_P53_floor_houseReader,
                        View_greyfallow_P53_branches_treesReader>();
    }

    void onEnter() override {
        using namespace engine;
        BookPage::onEnter();
        auto* layers = require<QORParallax2>("parallaxContainer");
        corleyView = layers->require<View_greyfallow_P53_corley>("corley");
        trees = {layers->require<View_greyfallow_P53_branches_trees>("branches_front"),
                 layers->require<View_greyfallow_P53_branches_trees>("branches_back"),
                 layers->require<View_greyfallow_P53_branches_trees>("trees")};
        mists = {layers->require<ParticleSystem>("mist1"), layers->require<ParticleSystem>("mist2")};
        mist = layers->require("mist");
        textHolder = placeDialog("parallaxContainer/text_holder", 1, true);
        // The paths here and for the text holder start at the page, while the lookups through
        // layers start at the parallax container.
        prewarm({"parallaxContainer/mist1", "parallaxContainer/mist2"}, 1000, 0.13s);

        if (!isTablet()) {
            // Phones centre the container on the visible area; the anchor moves to the middle so
            // that the position means the container's middle.
            layers->setAnchor({0.5f, 0.5f});
            layers->setPosition(visibleSize().center());
        }
        // Fifteen pairs, matched by place in the list and not by name, so adding or removing one
        // shifts those after it. The five zero pairs in the middle give no parallax movement.
        setUpParallax(layers, {.ratios = {{1.85f, 1.2f},
                                          {1.85f, 1.2f},
                                          {1.75f, 1},
                                          {1.55f, 0.8f},
                                          {1.3f, 0.6f},
                                          {0, 0},
                                          {0, 0},
                                          {0, 0},
                                          {0, 0},
                                          {0, 0},
                                          {0.9f, 0.5f},
                                          {0.9f, 0.5f},
                                          {0.6f, 0.4f},
                                          {0.3f, 0.1f},
                                          {0.3f, 0.1f}},
                               .tuning = {.maxRight = 65,
                                          .maxLeft = -65,
                                          .maxTop = 25,
                                          .maxBottom = -25,
                                          .sensitivity = isTablet() ? 0.05f : 0.1f,
                                          .deadZone = 0.15f,
                                          .useFinger = true},
                               .multiplier = Vec2{20, 20}});
        layers->setInvertXAxisDevice(true);
    }

    void turnForwardPage() override {
        using namespace engine;
        // take succeeds once and disarms the gate. A second turn goes straight on, even while the
        // fades below are still running.
        if (!firstTurnArmed.take())
            return BookPage::turnForwardPage();
        playSound(treesSound);
        corleyView->animate();
        for (View_greyfallow_P53_branches_trees* layer : trees)
            layer->animate();
        for (ParticleSystem* system : mists) {
            // Stopping ends the supply of new particles, and the fade clears those already in the
            // air.
            system->stop();
            system->run(fadeOut(1.8s));
        }
        // The mist node fades for 3.5 s, well past the 1.8 s of the particles, so the haze thins
        // out gradually.
        mist->run(fadeOut(3.5s));
        runOnText(sineInOut(fadeOut(1.2s)));
        // The 1.2 s matches the fade of the first text, so the two texts don't overlap.
        revealDialog(textHolder, 1.2s, 2s);
    }

private:
    View_greyfallow_P53_corley* corleyView = nullptr;
    // Null until onEnter fills them, as are the pointers around them.
    std::array<View_greyfallow_P53_branches_trees*, 3> trees{};
    std::array<engine::ParticleSystem*, 2> mists{};
    Node* mist = nullptr;
    Node* textHolder = nullptr;
    TurnGate firstTurnArmed{true};
    // Loaded when the page is constructed, so it is ready before the first turn.
    FMOD::OwnedSound treesSound = loadSound("fx_greyfallow_p53_trees");
};

using greyfallow_p53Reader = QORReader<greyfallow_p53>;
