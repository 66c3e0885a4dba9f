/*
 * Gathers the storm's layers, overlays and emitters on entry, then lets each accepted touch set
 * them all off together. `armed` bars further touches until the shaking ends, and `strikes` bounds
 * their number.
 */
#include "Pages/story/greyfallow_p16.h"

#include "Core/FShake.h"

using namespace engine;

greyfallow_p16::greyfallow_p16() {
    registerReaders<View_greyfallow_P16_glowsReader, View_greyfallow_P16_craterReader, View_greyfallow_P16_meteorReader,
                    View_greyfallow_P16_lightningReader, View_greyfallow_P16_dropReader>();
}

void greyfallow_p16::onEnter() {
    BookPage::onEnter();
    Node* container = require("container");
    flashOverlay = container->require("lightning_solid");
    darkOverlay = container->require("black_solid");
    // The order matters: strike() shakes the first two by index, "barren_moor" and "crater", while
    // "background" is animated but not shaken.
    for (const char* name : {"barren_moor", "crater", "background"})
        stormLayers.push_back(container->require<View_greyfallow_P16_crater>(name));
    meteor = container->require<View_greyfallow_P16_meteor>("meteor");
    glows = container->require<View_greyfallow_P16_glows>("glows");
    lightning = container->require<View_greyfallow_P16_lightning>("lightning");

    strikeParticles = container->require<ParticleSystem>("strike_part");
    // The four strike emitters are stopped here and stay so until strike() hands them to the
    // lightning.
    strikeParticles->stop();
    rightParticles = container->require<ParticleSystem>("right_particle");
    leftParticles = container->require<ParticleSystem>("left_particle");
    for (ParticleSystem* side : {rightParticles, leftParticles}) {
        side->stop();
        side->setScale(1.2f);
    }
    explodeParticles = container->require<ParticleSystem>("explode_particle");
    explodeParticles->stop();
    prewarm({"container/sparks_part"}, 2000, Seconds{0.13});
}

bool greyfallow_p16::onTouchBegan(Touch&) {
    // `strikes` counts those already made, so 0 to 5 pass and the sixth strike is the last.
    if (strikes <= 5 && armed)
        strike();
    return true;
}

void greyfallow_p16::strike() {
    for (View_greyfallow_P16_crater* layer : stormLayers)
        layer->animate();
    flashTorch();

    meteor->animate();
    glows->animate();
    lightning->animate(strikeParticles, leftParticles, rightParticles, explodeParticles);

    // Both overlays jump to full and fade together; the dark one takes 2s against 1.5s and so
    // outlasts the flash.
    flashOverlay->setOpacity(255);
    flashOverlay->run(fadeOut(1.5s));
    darkOverlay->setOpacity(255);
    darkOverlay->run(fadeOut(2s));

    // Builds a new sequence at each call, one for each of the three nodes that shake.
    const auto shakes = [] {
        return sequence(FShake::actionWithDuration(0.6s, 5), FShake::actionWithDuration(0.5s, 2));
    };
    // The call comes after 1.1s of shaking (0.6 + 0.5) and reads `strikes` then, already raised
    // below: during the fifth strike it finds 5, and the sparks stop.
    stormLayers[0]->run(sequence(shakes(), call([this] {
                                     // The sparks burn out with the fifth strike.
                                     if (strikes > 4)
                                         require<ParticleSystem>("container/sparks_part")->stop();
                                     armed = true;
                                 })));
    stormLayers[1]->run(shakes());
    meteor->run(shakes());
    // Set after the sequences are started, yet in time, because the call that arms the page again
    // is still 1.1s away.
    ++strikes;
    armed = false;
}
