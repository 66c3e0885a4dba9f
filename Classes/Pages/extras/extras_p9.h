/*
 * Builds five lists of steps from one view and three pictures; the view is first shown with its
 * bones, then set to act, then covered by the last picture.
 */
#pragma once

#include "Pages/MakingOfPage.h"
#include "Views/p38/View_grayfallow_P38_cater_demog.h"

/// How the caterpillar learnt to open: its skeleton, then its act with the bones still drawn.
class extras_p9 : public MakingOfPage {
public:
    extras_p9() : MakingOfPage({.rubbing = {.keepsText = false}}) {
        registerReaders<View_grayfallow_P38_cater_demogReader>();
    }

    void onEnter() override {
        MakingOfPage::onEnter();
        auto* view = inFrame<View_grayfallow_P38_cater_demog>("mascara/sketchbook");
        engine::Node* first = inFrame("imagen2");
        engine::Node* second = inFrame("imagen3");
        engine::Node* third = inFrame("imagen4");
        // The first entry also resets the view, since the act started in the fourth leaves it
        // changed. Bones stay on through the third and fourth entries and go off in the fifth.
        states = {
            {out(first, 1.5s), out(second, 1.5s), out(third, 1.5s), out(view, 1s, Running::Kept), bones(view, false),
             [view] { view->sketchbookReset(); }},
            {in(first, 1s), bones(view, false)},
            {in(view, 1.5s), in(second, 1.4s), bones(view, true)},
            {bones(view, true), [view] { view->sketchbookAnimate(); }},
            {in(third, 1.4s), bones(view, false)},
        };
    }
};

using extras_p9Reader = QORReader<extras_p9>;
