/*
 * Entry lines up "repose_start", "shadow" and a looping "repose" on track 0, with "sweat" looping
 * on track 1. The "shadow" event restores full speed and plays the fright. animate() takes over
 * track 0 and calls the page's listener when "tap" ends.
 */
#include "Views/p60/View_greyfallow_P60_corley.h"

#include "Widgets/QORLight.h"

using namespace engine;

void View_greyfallow_P60_corley::onEnter() {
    ElementView::onEnter();
    loadSkeleton("spine_grevel_p60_corley");
    spine->loop(1, "sweat");
    spine->play(0, "repose_start");
    fright = loadSound("fx_greyfallow_p60_susto");
    // Only this act's event is heard.
    spine->queue(0, "shadow").onEvent("shadow", [this] {
        spine->setTimeScale(1);
        playSound(fright);
    });
    spine->queueLoop(0, "repose");
    spine->setMix("repose", "tap", 0.3s);
    // Slows the whole skeleton, "sweat" included, until the "shadow" event.
    spine->setTimeScale(0.8f);
    setupLight();
}

void View_greyfallow_P60_corley::setupLight() {
    if (!hasSkeleton())
        return;
    QORLight::initWithNormalMap(spine, "default_NRM.png");
    QORLight::setLightHalfRadius(spine, 100);
    QORLight::setLightCutoffRadius(spine, 80000);
}

// With lightFactor at 1, a brightness of 0.8 reaches the skeleton as 0.4.
void View_greyfallow_P60_corley::setLightBrightness(float brightness) {
    if (hasSkeleton())
        QORLight::setBrightness(spine, brightness * 0.5f * lightFactor);
}

void View_greyfallow_P60_corley::animate() {
    whenEnded(spine->play(0, "tap"), [this] { shadowListener(); });
    spine->queueLoop(0, "repose_end");
}
