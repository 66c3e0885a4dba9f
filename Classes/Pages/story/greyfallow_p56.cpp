/*
 * Plays a page in two steps: a short animation, then a long closing sequence that turns the page
 * by itself. turnForwardPage picks the step from tapArmed and outroStarted; leaving is armed when
 * the automatic turn is refused, and the reader's next turn then retries it.
 */
#include "Pages/story/greyfallow_p56.h"

using namespace engine;

void greyfallow_p56::onEnter() {
    BookPage::onEnter();
    container = require("container");
    corleyView = container->require<View_greyfallow_P56_corley>("corley");
    wennaView = container->require<View_greyfallow_P56_wenna>("wenna");
    chairView = container->require<View_greyfallow_P56_rockchair>("chair");
    colourNode = container->require("colour");
    colourEndpoint = container->require("endpoint_colour");
    finalPositionSize = require("FinalPositionSize");
    moveTextInto(container->require("textPH"));
    prewarm({"container/steam"}, 400);
    // Kept quiet until the outro restarts them.
    forEachColour([](ParticleSystem& system) { system.stop(); });
}

void greyfallow_p56::turnForwardPage() {
    if (!isOnEnterFinished())
        return;
    if (outroStarted) {
        // The fade turn may have been refused (just after the menu closed): this turn asks again.
        if (leaving.take() && !fadeTurn(3s))
            leaving.arm();
        return;
    }
    if (tapArmed.isArmed())
        tap();
    else
        outro();
}

void greyfallow_p56::tap() {
    // However often it is called, the animation and sounds run once.
    if (!tapArmed.take())
        return;
    corleyView->animate();
    wennaView->animate();
    chairView->animate();
    playSound(rockingChairSound);
    playSound(tapSound);
    engine::device::vibrate(0.5s);
}

void greyfallow_p56::outro() {
    outroStarted = true;
    cue("tap56", 1);
    runOnText(sequence(delay(0.5s), fadeOut(1.5s)));
    container->run(sequence(delay(0.3s), together(sineInOut(moveTo(16s, finalPositionSize->position())),
                                                  sineInOut(scaleTo(16s, finalPositionSize->scale())))));
    // Both nodes are looked up in the container, so the endpoint's position can be used as the
    // target directly.
    colourNode->run(sequence(delay(3s), sineOut(moveTo(5.7s, colourEndpoint->position()))));
    // Measured from the turn: the colours start at 2.5 s, the solid layer fades in from 7 s to 10
    // s, and the page turn is asked for at 10.1 s, while the 16 s camera move is still going.
    run(sequence(delay(2.5s), call([this] {
                     forEachColour([](ParticleSystem& system) { system.restart(); });
                     corleyView->animateForwardPage();
                 }),
                 delay(4.5s), call([this] { container->require("solid")->run(fadeIn(3s)); }), delay(3.1s), call([this] {
                     if (!fadeTurn(3s))
                         leaving.arm();
                 })));
}

// Only the particle systems: the holder may carry other nodes.
void greyfallow_p56::forEachColour(const std::function<void(ParticleSystem&)>& act) const {
    for (const auto& child : colourNode->children())
        if (auto* system = dynamic_cast<ParticleSystem*>(child.get()))
            act(*system);
}
