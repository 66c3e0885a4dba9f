/*
 * Looks up one view and three pictures and describes the page as four lists of steps, in which the
 * skeleton joins only with the second picture.
 */
#pragma once

#include "Pages/MakingOfPage.h"
#include "Views/p37/View_greyfallow_P37_wenna.h"

/// How Wenna was drawn among the insects. The phone layout lets the reader rub in silence.
class extras_p5 : public MakingOfPage {
public:
    extras_p5() : MakingOfPage({.rubbing = {.silentIn = "iphone", .keepsText = false}, .unmaskedOnLeaving = false}) {
        registerReaders<View_greyfallow_P37_wennaReader>();
    }

    void onEnter() override {
        MakingOfPage::onEnter();
        auto* view = inFrame<View_greyfallow_P37_wenna>("mascara/spine");
        engine::Node* first = inFrame("imagen2");
        engine::Node* second = inFrame("imagen3");
        engine::Node* third = inFrame("imagen4");
        // The first entry takes out all that the others bring in. Bones show in the third entry
        // alone, and the fourth removes them as the last picture appears.
        states = {
            {out(first, 1.5s), out(second, 1.5s), out(third, 1.5s), out(view, 1s, Running::Kept), bones(view, false)},
            {in(first, 1s), bones(view, false)},
            {in(second, 1s), in(view, 1.5s), bones(view, true)},
            {in(third, 1.4s), bones(view, false)},
        };
    }
};

using extras_p5Reader = QORReader<extras_p5>;
