#pragma once

#include "Pages/BookPage.h"
#include "Pages/Swarm.h"
#include "Views/p39/View_greyfallow_P39_attic.h"
#include "Views/units/View_greyfallow_P34_bug.h"

/// The attic: knocks, creaks and voices come and go. The first touch silences them and slowly draws the reader in,
/// and 2 s later hands reach out of the attic.
class greyfallow_p39 : public BookPage {
public:
    bool init() override;
    void onEnter() override;
    void onExitTransitionStarted() override;
    void update(float dt) override;

private:
    bool onTouchBegan(engine::Touch& touch) override;

    /// Plays the sound after `first`, and again and again after 8 s to 14 s, until the page stops its actions.
    void _launchFx(const FMOD::OwnedSound& sound, engine::Seconds first);
    void showHands();

    FMOD::OwnedSound knock;
    FMOD::OwnedSound atticSound;
    FMOD::OwnedSound voices;
    bool armed = true;
    QORZergSpawner swarm;
};

using greyfallow_p39Reader = QORReader<greyfallow_p39>;
