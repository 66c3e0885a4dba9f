/*
 * Looks up one skeleton view and two pictures and describes the page as three lists of steps.
 */
#pragma once

#include "Pages/MakingOfPage.h"
#include "Views/p62/View_greyfallow_P62_tobrick.h"

/// How Tobrick came apart: his sketches, then his torn skeleton with its bones.
class extras_p4 : public MakingOfPage {
public:
    extras_p4() : MakingOfPage({.rubbing = {.keepsText = false}, .masked = false, .unmaskedOnLeaving = false}) {
        registerReaders<View_greyfallow_P62_tobrickReader>();
    }

    void onEnter() override {
        MakingOfPage::onEnter();
        auto* view = inFrame<View_greyfallow_P62_tobrick>("p63");
        engine::Node* sketch = inFrame("imagen2");
        engine::Node* inked = inFrame("imagen3");
        // Bones are drawn in the second entry alone. The first switches them off too, so starting
        // over is right even if the third was never reached.
        states = {
            {out(sketch, 1.5s), out(inked, 1.5s), out(view, 1s, Running::Kept), bones(view, false)},
            {in(sketch, 1s), in(view, 1.5s), bones(view, true)},
            {in(inked, 1.4s), bones(view, false)},
        };
    }
};

using extras_p4Reader = QORReader<extras_p4>;
