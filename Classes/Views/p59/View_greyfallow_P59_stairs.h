/*
 * Track 0 loops the resting pose while track 1 holds the door. The bone parallax is built on entry
 * but kept off; the touch that takeReady lets through plays "tap" with its sound, and the end of
 * that act turns the parallax on.
 */
#pragma once

#include "Views/BoneParallaxView.h"

/// A staircase whose door opens at the first touch; only once it has opened does the staircase swing.
class View_greyfallow_P59_stairs : public BoneParallaxView {
public:
    bool init() override {
        if (!BoneParallaxView::init())
            return false;
        doorSound = loadSound("fx_greyfallow_p59_door");
        return true;
    }

    void onEnter() override {
        BoneParallaxView::onEnter();
        loadSkeleton("spine_grevel_p59_stairs");
        spine->loop(0, "repose");
        spine->play(1, "start");
        parallax = addBoneParallax({.right = 400,
                                    .left = -60,
                                    .top = 200,
                                    .bottom = -200,
                                    .tabletSensitivity = 0.1f,
                                    .phoneSensitivity = 0.2f,
                                    .multiplier = {-40, 40}});
        // Null is allowed for here and again when "tap" ends, and the door then opens without any
        // swing.
        if (parallax)
            parallax->enabled = false;
    }

private:
    bool onTouchBegan(engine::Touch&) override {
        // Nothing in this class arms the view again, so a later touch does not restart the door or
        // its sound.
        if (takeReady()) {
            playSound(doorSound);
            spine->play(1, "tap").onEnd([this] {
                if (parallax)
                    parallax->enabled = true;
            });
        }
        return true;
    }

    FMOD::OwnedSound doorSound;
    QORParallaxSpine* parallax = nullptr;
};

using View_greyfallow_P59_stairsReader = QORReader<View_greyfallow_P59_stairs>;
