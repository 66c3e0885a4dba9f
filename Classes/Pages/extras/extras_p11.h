#pragma once

#include "Pages/MakingOfPage.h"
#include "Views/p57/View_greyfallow_P57_wenna.h"

/// Wenna's jump scare, slowed down: she fades in, plays her act for a while and fades away again by herself.
class extras_p11 : public MakingOfPage {
public:
    extras_p11() : MakingOfPage({.rubbing = {.keepsText = false}}) {
        registerReaders<View_greyfallow_P57_wennaReader>();
    }

    void onEnter() override {
        MakingOfPage::onEnter();
        auto* view = inFrame<View_greyfallow_P57_wenna>("mascara/sketchbook_spine");
        engine::Node* pencil = inFrame("imagen2");
        engine::Node* ink = inFrame("imagen3");
        engine::Node* colour = inFrame("imagen4");
        // Her act outlives its state: a second one runs beside the first, and only the next round stops both.
        const auto act = [view](std::vector<engine::Step> after) {
            std::vector<engine::Step> steps{engine::fadeTo(1.9s, 255),
                                            engine::call([view] { view->sketchbookAnimate(); }), engine::delay(8.5s),
                                            engine::fadeTo(0.5s, 0)};
            std::ranges::move(after, std::back_inserter(steps));
            view->run(engine::sequence(std::move(steps)));
        };
        states = {
            {out(pencil, 1.5s), out(ink, 1.5s), out(colour, 1.5s), out(view, 1s, Running::Kept), bones(view, false)},
            {in(pencil, 1s), bones(view, false)},
            {[view, act] {
                 view->sketchbookReset();
                 view->stopAllActions();
                 view->setDebugEnabled(true);
                 std::vector<engine::Step> end;
                 end.push_back(engine::call([view] { view->setDebugEnabled(false); }));
                 act(std::move(end));
             },
             in(ink, 1.4s)},
            {in(colour, 1.4s), bones(view, false),
             [view, act] {
                 view->sketchbookReset();
                 act({});
             }},
            // Only the lock runs.
            {},
        };
    }
};

using extras_p11Reader = QORReader<extras_p11>;
