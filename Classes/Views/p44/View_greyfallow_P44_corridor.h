/*
 * Lets two doors open separately over one resting loop. A Door holds what a tap needs: init fills
 * in its sound, and onTouchBegan matches the touched part against it, plays its sound and
 * animation, and starts the wait before it may open again. As each door has its own track and
 * flag, both can move at once.
 */
#pragma once

#include "Views/TiltSceneView.h"

/// A corridor that swings with the device; each of its two doors opens on a tap and may open again 2.5 s later.
class View_greyfallow_P44_corridor : public TiltSceneView {
public:
    View_greyfallow_P44_corridor()
        : TiltSceneView({.skeleton = "spine_grevel_p44_corridor",
                         .loops = {{0, "repose"}},
                         .parallax =
                             [] {
                                 return BoneParallax{
                                     .right = 340, .left = -255, .top = 750, .bottom = -150, .multiplier = {-40, 30}};
                             },
                         .opening = Opening{1, 0.3s}}) {}

    bool init() override {
        if (!TiltSceneView::init())
            return false;
        // The sounds are loaded from the names given in the initialisers of left and right, so a
        // new door must join this list as well as the one in onTouchBegan.
        for (Door* door : {&left, &right})
            door->sound = loadSound(door->soundName);
        // Kept, though no page plays them yet.
        voices = {loadSound("fx_greyfallow_p44_woman"), loadSound("fx_greyfallow_p44_boy")};
        return true;
    }

private:
    struct Door {
        std::string_view part;
        int track;
        std::string_view animation;
        std::string_view soundName;
        // These last two fields have to stay at the end, since the initialisers below fill only
        // the first four, in order.
        bool ready = true;
        FMOD::OwnedSound sound;
    };

    bool onTouchBegan(engine::Touch& touch) override {
        const std::string part = partAt(touch);
        for (Door* door : {&right, &left})
            if (part == door->part && door->ready) {
                playSound(door->sound);
                door->ready = false;
                spine->play(door->track, door->animation);
                // A timer brings the door back, not the end of its animation, so a change in the
                // animation's length does not alter the wait. The pointer is to a member of this
                // view, which also runs the timer.
                run(engine::after(2.5s, [door] { door->ready = true; }));
                break;
            }
        return true;
    }

    Door left{"door1", 1, "doorleft", "fx_greyfallow_p44_doorleft"};
    Door right{"door2", 2, "doorright", "fx_greyfallow_p44_doorright"};
    std::array<FMOD::OwnedSound, 2> voices;
};

using View_greyfallow_P44_corridorReader = QORReader<View_greyfallow_P44_corridor>;
