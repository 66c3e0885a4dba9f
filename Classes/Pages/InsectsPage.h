#pragma once

#include "Pages/BookPage.h"
#include "Pages/ParallaxRow.h"
#include "Pages/Swarm.h"
#include "Views/p37/View_greyfallow_P37_wenna.h"
#include "Views/units/View_greyfallow_P32_generic_bug.h"

/// Wenna among the insects, in layers that move with tilt and finger; insects fly through the layers and two insect
/// sounds come back on their own timers. What the tablet and the phone page share.
class InsectsPage : public BookPage {
public:
    bool init() override;
    void update(float dt) override;

protected:
    struct Periods {
        float first;
        float second;
    };

    explicit InsectsPage(Periods start) : periods(start) {}

    /// Insects fly through the three layers of "parallaxContainer".
    void startSwarm();
    /// The layers follow tilt and finger, and the whole scene pans slowly to the left.
    void layOutLayers(const ParallaxRow& row);
    /// Plays each sound whose period is over.
    void playDueSounds(float dt);
    virtual void playedFirst() {}
    virtual void playedSecond() {}

    Periods periods;
    engine::Vec2 timers;
    FMOD::OwnedSound firstSound;
    FMOD::OwnedSound secondSound;
    QORParallax2* layers = nullptr;

private:
    QORZergSpawner swarm;
};
