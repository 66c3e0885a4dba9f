/*
 * Switches the picture between a calm and a menacing state for as long as a finger is held. The
 * touch handlers set touching, update starts zoomIn on the next frame, and onTouchEnded calls
 * zoomOut. readyToZoom tells which state the picture is in, so each change runs once per hold.
 * Zoom and tongue timer run on the container while the drift is given the page itself, so stopping
 * the container's actions leaves the drift to be restarted separately.
 */
#include "Pages/story/greyfallow_p45.h"

#include "scene/Screen.h"

using namespace engine;

greyfallow_p45::greyfallow_p45() {
    registerReaders<View_greyfallow_P45_pigsReader, View_greyfallow_P45_backgroundReader,
                    View_greyfallow_P45_cineticReader, View_greyfallow_P45_tobrickReader,
                    View_greyfallow_P45_porkyReader>();
}

bool greyfallow_p45::init() {
    if (!BookPage::init())
        return false;
    porkySound = loadSound("fx_greyfallow_p45_porky");
    return true;
}

void greyfallow_p45::onEnter() {
    BookPage::onEnter();
    container = find("background");
    if (container) {
        // These pointers stay null if the container or a child is missing, so each use below
        // checks them.
        pigsView = container->find<View_greyfallow_P45_pigs>("piiiigs");
        shadowPigView = container->find<View_greyfallow_P45_pigs>("shadow_pig");
        backgroundView = container->find<View_greyfallow_P45_background>("background");
        background2View = container->find<View_greyfallow_P45_background>("background2");
        cineticView = container->find<View_greyfallow_P45_cinetic>("cinetica");
        corleyView = container->find<View_greyfallow_P45_tobrick>("corley");
        corleyShadowView = container->find<View_greyfallow_P45_tobrick>("corley_shadow");
        porkyView = container->find<View_greyfallow_P45_porky>("porky");
        // Read before any zoom has moved the container; zoomOut returns to this point.
        containerRest = container->position();
    }
    startSoftMovement();
    prewarm({"Particle_1", "Particle_2", "Particle_3"}, 200);
}

void greyfallow_p45::update(float dt) {
    BookPage::update(dt);
    if (touching) {
        holdTime += dt;
        // Once per hold, after more than 9 s; porkyShown blocks repeats until the finger is
        // lifted.
        if (holdTime > 9 && !porkyShown) {
            if (porkyView)
                porkyView->animate();
            playSound(porkySound);
            porkyShown = true;
        }
        holdLevel += dt;
    } else {
        holdTime = 0;
        // The level rises by 1 per second and falls half as fast: a 0.6 s hold reaches 0.6 and
        // takes 1.2 s to fade.
        holdLevel -= dt / 2;
    }
    // Without the upper bound a long hold would build up a level that takes just as long to run
    // down twice over; with it the fall lasts at most 2 s.
    holdLevel = std::clamp(holdLevel, 0.f, 1.f);
    cueValue = holdLevel;
    cue("tap45", cueValue);
    if (touching && readyToZoom)
        zoomIn();
}

// Any finger's lift ends the hold; the other finger's lift then finds nothing to end.
void greyfallow_p45::onTouchEnded(Touch&) {
    if (!touching)
        return;
    touching = false;
    porkyShown = false;
    // A touch that ends before update has seen it never zoomed in, so there is nothing to undo.
    if (!readyToZoom)
        zoomOut();
}

void greyfallow_p45::zoomIn() {
    // Cleared before the container check, so a missing container isn't tried again on every frame
    // of the hold.
    readyToZoom = false;
    if (!container)
        return;
    // Ends a zoom out still under way after a quick second press, which would pull against the new
    // one.
    container->stopAllActions();
    for (View_greyfallow_P45_tobrick* view : {corleyView, corleyShadowView})
        if (view)
            view->animate();
    for (View_greyfallow_P45_background* view : {backgroundView, background2View})
        if (view)
            view->animate();
    if (cineticView)
        cineticView->animate();

    // The pigs and the shaking wait for the 0.2 s zoom to finish. If the finger lifts earlier,
    // zoomOut stops the sequence and this call never runs.
    container->run(sequence(scaleTo(0.2s, isTablet() ? 1.1f : 0.7f), call([this] {
                                for (View_greyfallow_P45_pigs* view : {pigsView, shadowPigView})
                                    if (view)
                                        view->animate();
                                tonguePig();
                                startTerrorMovement();
                            })));
    const Size screen = visibleSize();
    // Puts the container 80 above the screen's middle: on a 1024 by 768 screen, at (512, 464).
    container->run(moveTo(0.2s, {screen.width / 2, screen.height / 2 + 80}));
    if (textImage) {
        textImage->run(sineOut(scaleTo(0.2s, isTablet() ? 0.8f : 0.6f)));
        if (!isTablet())
            textImage->run(sineOut(moveBy(0.2s, {0, 100})));
    }
}

void greyfallow_p45::tonguePig() {
    container->run(sequence(delay(5s), call([this] {
                                for (View_greyfallow_P45_pigs* view : {pigsView, shadowPigView})
                                    if (view)
                                        view->animate();
                                tonguePig();
                            })));
}

void greyfallow_p45::zoomOut() {
    if (container) {
        // Also ends the tongue timer and an unfinished zoom in.
        container->stopAllActions();
        // The position returns to the one saved on entry, but the scale goes to these fixed
        // values, not to one read from the scene.
        container->run(scaleTo(0.2s, isTablet() ? 1.8f : 1.0f));
        container->run(moveTo(0.2s, containerRest));
    }
    if (textImage)
        textImage->run(sineOut(scaleTo(0.2s, isTablet() ? 1.f : 0.9f)));
    for (View_greyfallow_P45_tobrick* view : {corleyView, corleyShadowView})
        if (view)
            view->unanimate();
    for (View_greyfallow_P45_background* view : {backgroundView, background2View})
        if (view)
            view->endAnimate();
    if (cineticView)
        cineticView->endAnimate();
    readyToZoom = true;
    // The shaking can leave the page off centre, so it is put back before the soft movement
    // starts.
    setPosition(drift.centre());
    startSoftMovement();
    if (textImage && !isTablet())
        textImage->run(sineOut(moveBy(0.2s, {0, -100})));
}

void greyfallow_p45::startSoftMovement() {
    drift.restart(this, {.reach = 0.14f,
                         .divisor = 35,
                         .maxAngle = 0.17f,
                         .moveMin = 0.2s,
                         .moveMax = 0.37s,
                         .turnMin = 0.2s,
                         .turnMax = 0.48s});
}

// Less reach than the soft movement, but about seven times quicker and with twice the angle, which
// makes it a shake and not a sway.
void greyfallow_p45::startTerrorMovement() {
    drift.restart(this, {.reach = 0.06f,
                         .divisor = 30,
                         .maxAngle = 0.35f,
                         .moveMin = 0.03s,
                         .moveMax = 0.05s,
                         .turnMin = 0.03s,
                         .turnMax = 0.05s});
}
