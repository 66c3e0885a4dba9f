#pragma once

#include "Pages/BookPage.h"
#include "Views/p55/View_greyfallow_P55_door.h"

/// The cottage door. The first forward turn opens it as the camera closes in, the second shuts it as the camera
/// pulls back; only the third leaves. Turns asked for while the camera moves are dropped.
class greyfallow_p55 : public BookPage {
public:
    greyfallow_p55() { registerReaders<View_greyfallow_P55_doorReader>(); }

    void onEnter() override {
        BookPage::onEnter();
        container = require("container");
        door = container->require<View_greyfallow_P55_door>("55");
        dialog = container->require("dialog1");
        loadDialogWithIndex(1, dialog, false);
    }

    void turnForwardPage() override {
        using namespace engine;
        if (openArmed.take()) {
            door->openDoor();
            runOnText(fadeOut(2.25s));
            playSound(doorTapSound);
            cue("Pgs", 55.1f);
            dialog->run(sequence(delay(1s), fadeIn(1.5s)));
            container->run(sequence(sineInOut(scaleTo(4.5s, 1.8f)), delay(1s), closeArmed.armAtEnd()));
        } else if (closeArmed.take()) {
            door->closeDoor();
            playSound(doorCloseSound);
            cue("Pgs", 55.2f);
            const auto pullBack = isTablet() ? scaleTo(4.5s, 1) : scaleTo(7s, 0.56f);
            container->run(sequence(sineInOut(pullBack), delay(1s), turnArmed.armAtEnd()));
        } else if (turnArmed.isArmed()) {
            BookPage::turnForwardPage();
        }
    }

private:
    Node* container = nullptr;
    Node* dialog = nullptr;
    View_greyfallow_P55_door* door = nullptr;
    TurnGate openArmed{true};
    TurnGate closeArmed;
    TurnGate turnArmed;
    FMOD::OwnedSound doorTapSound = loadSound("fx_greyfallow_p55_door_tap");
    FMOD::OwnedSound doorCloseSound = loadSound("fx_greyfallow_p55_door_close");
};

using greyfallow_p55Reader = QORReader<greyfallow_p55>;
