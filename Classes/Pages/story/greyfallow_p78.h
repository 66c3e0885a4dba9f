/*
 * Moves two parallax widgets together between x = 0 and farEnd, with secondStage telling which end
 * is current or being approached. Turns read that flag: they either call glideTo() and swap text
 * and dialog, or fall through to the base page. The trembling runs on the widgets and the glide on
 * their layer nodes, so neither disturbs the other.
 */
#pragma once

#include "Pages/BookPage.h"
#include "Views/p78/View_greyfallow_P78_farm.h"
#include "Views/p78/View_greyfallow_P78_front.h"
#include "Widgets/QORParallax2.h"

/// Two trembling panoramas of the farm. The first forward turn glides them to their far end and gives the text to a
/// dialog; a back turn from there glides them home again.
class greyfallow_p78 : public BookPage {
public:
    greyfallow_p78() {
        registerReaders<View_greyfallow_P78_farmReader, View_greyfallow_P78_frontReader, QORParallax2Reader>();
    }

    void onEnter() override {
        BookPage::onEnter();
        setSwipe({.tablet = 0.55f});
        // Set before the panoramas are built, since panorama() uses it both as the left limit and
        // as the starting place.
        farEnd = isTablet() ? -770.f : -970.f;
        const bool fromNext = manager->isComingFromRightPage();
        back = panorama("parallaxContainer", {1, 0.3f}, fromNext);
        front = panorama("parallaxContainer2", {1.2f, 0.5f}, fromNext);
        dialog = require("dialogPH");
        // A reader coming back from the next page starts in the second stage: layers at the far
        // end, text hidden, dialog shown, and no glide.
        if (fromNext) {
            secondStage = true;
            if (textImage)
                textImage->setOpacity(0);
            dialog->setOpacity(255);
        }
        vibrateScene();
        loadDialogWithIndex(1, dialog, false);
    }

    // The widgets themselves tremble, so that the stages can move their layers meanwhile.
    void vibrateScene() {
        using namespace engine;
        // Only the back's sequence calls this method again; the front's shake lasts the same 2 s
        // and is renewed along with it. A repeat on both would double the number of shakes at each
        // round.
        back->run(sequence(FShake::actionWithDuration(2s, 3), call([this] { vibrateScene(); })));
        front->run(FShake::actionWithDuration(2s, 1));
    }

    void turnForwardPage() override {
        if (secondStage)
            return BookPage::turnForwardPage();
        glideTo(farEnd);
        crossFade(textImage.get(), dialog, 1.5s, 2s, 1.5s);
    }

    void turnBackPage() override {
        if (!secondStage)
            return BookPage::turnBackPage();
        glideTo(0);
        crossFade(dialog, textImage.get(), 1.5s, 2s, 1.5s);
    }

private:
    QORParallax2* panorama(std::string_view name, engine::Vec2 ratio, bool atFarEnd) {
        auto* widget = require<QORParallax2>(name);
        widget->setAnchor({0, 1});
        widget->setPosition({0, engine::visibleSize().height * 1.11f});
        const bool tablet = isTablet();
        widget->initWithRatios({ratio}, {.maxRight = 0,
                                         .maxLeft = farEnd,
                                         .maxTop = 60,
                                         .maxBottom = 0,
                                         .sensitivity = tablet ? 0.1f : 0.3f,
                                         .deadZone = 0.15f,
                                         .useFinger = true});
        widget->setMultiplierXDevice(-20);
        // Tilt and finger stay locked out until the first glide has ended, also when the page
        // opens at its far end.
        widget->canMove = false;
        if (atFarEnd)
            widget->layerNode->setPosition({farEnd, 0});
        return widget;
    }

    // Either way the music stays in its second stage.
    void glideTo(float x) {
        using namespace engine;
        cue("Pgs", 78.1f);
        // Changes as the glide starts, not when it ends, so a second forward turn within the 3 s
        // already leaves the page. Here farEnd, -770 or -970, gives true and 0 gives false.
        secondStage = x != 0;
        for (QORParallax2* widget : {back, front}) {
            // Locked for the length of the glide, so that the widget's own movement does not
            // compete with moveTo for the layer's position.
            widget->canMove = false;
            widget->layerNode->run(sequence(sineInOut(moveTo(3s, {x, 0})), call([widget] { widget->canMove = true; })));
        }
    }

    bool secondStage = false;
    QORParallax2* back = nullptr;
    QORParallax2* front = nullptr;
    float farEnd = -770;
    Node* dialog = nullptr;
};

using greyfallow_p78Reader = QORReader<greyfallow_p78>;
