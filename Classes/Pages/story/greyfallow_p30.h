#pragma once

#include "Pages/BookPage.h"
#include "Pages/ParallaxRow.h"
#include "Pages/Swarm.h"
#include "Views/p30/View_greyfallow_P30_bigtree.h"
#include "Views/p30/View_greyfallow_P30_repose.h"
#include "Views/p30/View_greyfallow_P30_repose_tap.h"
#include "Views/p30/View_greyfallow_P30_vermin.h"
#include "Views/units/View_greyfallow_P32_generic_bug.h"

/// A landscape wider than the screen. The first forward turn pans it to its right end and lets the reader drag it;
/// the next one leaves. A backward turn at the right end pans back instead of turning.
class greyfallow_p30 : public BookPage {
public:
    greyfallow_p30() {
        registerReaders<QORParallax2Reader, View_greyfallow_P30_reposeReader, View_greyfallow_P30_repose_tapReader,
                        View_greyfallow_P30_verminReader, View_greyfallow_P30_bigtreeReader,
                        View_greyfallow_P32_generic_bugReader>();
    }

    void onEnter() override;
    void update(float dt) override;
    void turnForwardPage() override;
    void turnBackPage() override;

private:
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch&) override { fingerDown = false; }

    void panTo(float x);

    float dragSpeed = 0;
    bool fingerDown = false;
    float leftLimit = 0;
    float rightEnd = 0;
    QORParallax2* container = nullptr;
    bool dragAllowed = false;
    bool atRightEnd = false;
    QORZergSpawner firstSwarm;
    QORZergSpawner secondSwarm;
};

using greyfallow_p30Reader = QORReader<greyfallow_p30>;
