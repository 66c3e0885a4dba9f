/*
 * Leads the page through three states: gliding in, armed, and scared. onEnter() starts the glide,
 * whose end sets scareArmed; scare() then starts both figures, and the listener given to
 * corleyView sets turnAllowed, without which no forward turn leaves. Nodes the layout lacks are
 * skipped.
 */
#include "Pages/story/greyfallow_p60.h"

#include "scene/Screen.h"

using namespace engine;

void greyfallow_p60::onEnter() {
    BookPage::onEnter();
    container = find("container");
    if (container) {
        background = container->find("background");
        wennaView = container->find<View_greyfallow_P60_wenna>("wenna");
        corleyView = container->find<View_greyfallow_P60_corley>("corley");
    }
    Node* firstDialog = find("dialogPH");
    if (wennaView)
        wennaView->setDialogs(firstDialog, find("dialogPH2"));
    if (corleyView)
        corleyView->setShadowListener([this] {
            turnAllowed = true;
            startTerrorMovementAndLight();
        });
    // Fully shown after 8.5 s, ahead of the scare, which is armed at 11.5 s.
    if (firstDialog)
        firstDialog->run(sequence(delay(5.5s), fadeIn(3s)));
    if (container) {
        const Size screen = visibleSize();
        container->run(sequence(
            delay(1.5s),
            together(sineInOut(moveTo(10s, screen.center())), sineInOut(scaleTo(10s, isTablet() ? 1.f : 0.56f))),
            call([this] {
                scareArmed = true;
                if (!isTablet())
                    scare();
            })));
    }
    placeDialog("dialogPH", 1);
    placeDialog("dialogPH2", 2);
    light.light(background, {.halfRadius = 100, .cutoff = 80000}, {0.1s, 0.3s, 1.4f, 2.7f});
}

void greyfallow_p60::update(float dt) {
    BookPage::update(dt);
    // The figure gets the flicker's brightness in the same frame, so the two stay in step.
    const float brightness = light.update(dt);
    if (corleyView)
        corleyView->setLightBrightness(brightness);
}

void greyfallow_p60::scare() {
    if (!scareArmed)
        return;
    if (Node* secondDialog = find("dialogPH2"))
        secondDialog->run(fadeIn(1s));
    scared = true;
    // Disarmed at once, so further touches cannot start the scare again.
    scareArmed = false;
    if (wennaView)
        wennaView->animate();
    if (corleyView)
        corleyView->animate();
}

void greyfallow_p60::turnForwardPage() {
    // Before the glide ends scare() refuses, so an early turn does nothing; between the scare and
    // the listener's call turns are ignored too.
    if (!scared)
        scare();
    else if (turnAllowed)
        fadeTurn(2s);
}

// Its moves last 0.09 s to 0.15 s, which makes the drift a shake.
void greyfallow_p60::startTerrorMovementAndLight() {
    drift.restart(this, {.reach = 0.2f,
                         .divisor = 30,
                         .maxAngle = 0.35f,
                         .moveMin = 0.09s,
                         .moveMax = 0.15s,
                         .turnMin = 0.09s,
                         .turnMax = 0.15s});
}
