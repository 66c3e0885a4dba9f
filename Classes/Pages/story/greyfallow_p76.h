/*
 * Plays one gallop, started by whichever comes first, a touch or a timer set in onEnter; both call
 * animate(), and armed lets only the first through. onEnter also finds the horse and its three
 * particle systems, which stay stopped until then. update() moves those systems along with the
 * horse's bones on every frame, before the gallop as well as during it.
 */
#pragma once

#include "Pages/BookPage.h"
#include "Views/p76/View_greyfallow_P76_background.h"
#include "Views/p76/View_greyfallow_P76_horse.h"
#include "device/Device.h"
#include "particles/ParticleSystem.h"

/// The herd is heard, then the horse gallops: at the first tap, or by itself if the reader waits.
class greyfallow_p76 : public BookPage {
public:
    greyfallow_p76() {
        registerReaders<View_greyfallow_P76_horseReader, View_greyfallow_P76_backgroundReader>();
        horseSound = loadSound("fx_greyfallow_p76_horse");
    }

    void onEnter() override {
        BookPage::onEnter();
        herd = loadSound("fx_greyfallow_p75_horses");
        Node* container = require("container");
        horse = container->require<View_greyfallow_P76_horse>("spine");
        nose = container->require<engine::ParticleSystem>("nose_particle");
        hair = container->require<engine::ParticleSystem>("hair_particle");
        eye = container->require<engine::ParticleSystem>("eye_particle");
        for (engine::ParticleSystem* burst : {nose, eye, hair})
            burst->stop();
        prewarm({"container/general_particle", "container/foc"}, 500);
        playSoundAfter(herd, 3s);
        // A touch does not cancel this timer; when it fires later, animate() finds armed cleared
        // and returns.
        run(engine::after(isTablet() ? 39s : 11s, [this] { animate(); }));
    }

    void update(float dt) override {
        BookPage::update(dt);
        // The horse is null until onEnter has found it, and the three particle systems are set in
        // that same method, so this one check covers them too.
        if (!horse)
            return;
        // Only the view's place is scaled, not the bones' own coordinates.
        const engine::Vec2 offset = horse->position() * horse->scale();
        // For a view at (100, 50) with a scale of 0.5 the offset is (50, 25), added to the bone's
        // position unscaled.
        hair->setPosition(horse->hairBone.worldPosition() + offset);
        eye->setPosition(horse->eyeBone.worldPosition() + offset);
        nose->setPosition(horse->noseBone.worldPosition() + offset);
    }

    bool onTouchBegan(engine::Touch&) override {
        animate();
        return true;
    }

    void animate() {
        if (!std::exchange(armed, false))
            return;
        // Run on the page itself, so that stopAllActions in onExit can still drop it during the
        // 0.9 s.
        run(engine::after(0.9s, [] { engine::device::vibrate(0.5s); }));
        playSound(horseSound);
        for (engine::ParticleSystem* burst : {nose, eye, hair})
            burst->restart();
        horse->animate();
        // The eight shakes last 3.9 s in all, growing from 2 to 20 and dying down to 2 again.
        if (textImage)
            textImage->run(
                shakes({{0.2s, 2}, {0.3s, 5}, {0.5s, 8}, {0.9s, 13}, {0.9s, 20}, {0.5s, 10}, {0.4s, 6}, {0.2s, 2}}));
    }

    // A herd, gallop or vibration still waiting is dropped; the text's trembling runs on.
    void onExit() override {
        stopAllActions();
        BookPage::onExit();
    }

private:
    FMOD::OwnedSound horseSound;
    View_greyfallow_P76_horse* horse = nullptr;
    engine::ParticleSystem* nose = nullptr;
    engine::ParticleSystem* hair = nullptr;
    engine::ParticleSystem* eye = nullptr;
    bool armed = true;
    FMOD::OwnedSound herd;
};

using greyfallow_p76Reader = QORReader<greyfallow_p76>;
