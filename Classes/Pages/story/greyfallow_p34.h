#pragma once

#include "Pages/BookPage.h"
#include "Pages/Swarm.h"
#include "Views/p34/View_greyfallow_P34_alienplant_front.h"
#include "Views/p34/View_greyfallow_P34_rat.h"
#include "Views/p34/View_greyfallow_P34_well.h"
#include "Views/stars_view.h"
#include "Views/units/View_greyfallow_P34_bug.h"

/// A night sky full of things that are not stars. Insects cross it, an owl and the insects are heard now and then,
/// and the third touch sends the rat running; a forward turn before that sends it instead of turning.
class greyfallow_p34 : public BookPage {
public:
    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    void turnForwardPage() override;

    // Kept as it was: leaving this page lets no child know, and the swipe detector keeps the touch it follows.
    void onExitTransitionStarted() override {}

    void initializeStars();

private:
    bool onTouchBegan(engine::Touch& touch) override;
    void sendTheRat();
    /// Plays the sound now, and again after 8 s to 15 s, over and over, until the page stops its actions.
    void launchFx(const FMOD::OwnedSound& sound);

    FMOD::OwnedSound owl;
    FMOD::OwnedSound insects;
    int touches = 0;
    QORZergSpawner smallInsects;
    QORZergSpawner bigInsects;
    QORZergSpawner diver;
};

using greyfallow_p34Reader = QORReader<greyfallow_p34>;
