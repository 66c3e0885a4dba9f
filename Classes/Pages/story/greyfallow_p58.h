#pragma once

#include "Pages/BookPage.h"
#include "Views/p55/View_greyfallow_P55_door.h"

/// Close up on the bloodied door while a fight is heard behind it. Once the text is in, the first forward turn slams
/// the door and pulls the camera back; a turn after the pull-back leaves.
class greyfallow_p58 : public BookPage {
public:
    greyfallow_p58() { registerReaders<View_greyfallow_P55_doorReader>(); }

    void onEnter() override {
        using namespace engine;
        BookPage::onEnter();
        doorClose2Sound = loadSound("fx_greyfallow_p55_door_close2");
        fightSound = loadSound("fx_greyfallow_p58_fight");
        playSoundAfter(fightSound, 2s);

        container = require("container");
        door = container->require<View_greyfallow_P55_door>("58");
        container->setScale(2);
        Node* textHolder = container->require("textPH1");
        if (textImage) {
            textImage->setAnchor({0.5f, 0.5f});
            textImage->setPosition({0, 0});
        }
        moveTextInto(textHolder);
        // Phones may slam the door while the text still fades in.
        stageReady = !isTablet();
        textHolder->run(sequence(delay(1s), fadeIn(3s), call([this] { stageReady = true; })));
    }

    void turnForwardPage() override {
        using namespace engine;
        if (stageReady && firstTurnArmed.take()) {
            door->closeBloodDoor();
            playSound(doorClose2Sound);
            container->run(
                sequence(sineInOut(scaleTo(4.5s, isTablet() ? 1 : 0.56f)), delay(1s), turnAllowed.armAtEnd()));
            container->require("background")->run(sineInOut(scaleTo(4.5s, 0.75f)));
        } else if (turnAllowed.isArmed()) {
            BookPage::turnForwardPage();
        }
    }

private:
    Node* container = nullptr;
    View_greyfallow_P55_door* door = nullptr;
    bool stageReady = false;
    TurnGate firstTurnArmed{true};
    TurnGate turnAllowed;
    FMOD::OwnedSound doorClose2Sound;
    FMOD::OwnedSound fightSound;
};

using greyfallow_p58Reader = QORReader<greyfallow_p58>;
