/*
 * Registers the readers of three views, then on entry looks up those views and three pictures and
 * describes the page as four lists of steps. The fish arrive with the ink, the rays with the
 * colour.
 */
#pragma once

#include "Pages/MakingOfPage.h"
#include "Views/p83/View_greyfallow_P83_fish5.h"
#include "Views/p83/View_greyfallow_P83_fish8.h"
#include "Views/p83/View_greyfallow_P83_stage.h"

/// Two fish of the deep page with their bones, then the light that falls on them.
class extras_p12 : public MakingOfPage {
public:
    extras_p12() : MakingOfPage({.rubbing = {.keepsText = false}}) {
        registerReaders<View_greyfallow_P83_stageReader, View_greyfallow_P83_fish5Reader,
                        View_greyfallow_P83_fish8Reader>();
    }

    void onEnter() override {
        MakingOfPage::onEnter();
        auto* first = inFrame<View_greyfallow_P83_fish5>("mascara/sketchbook1");
        auto* second = inFrame<View_greyfallow_P83_fish8>("mascara/sketchbook2");
        auto* rays = inFrame<View_greyfallow_P83_stage>("mascara/light_rays");
        engine::Node* pencil = inFrame("imagen2");
        engine::Node* ink = inFrame("imagen3");
        engine::Node* colour = inFrame("imagen4");
        // The first entry fades out everything the later ones bring in and switches all bones off,
        // so it undoes them whichever was reached last. Only the third entry draws bones, and only
        // for the fish; the fourth must turn them off again before the finished picture.
        states = {
            {out(pencil, 1.5s), out(ink, 1.5s), out(colour, 1.5s), out(first, 1s, Running::Kept),
             out(second, 1s, Running::Kept), out(rays, 1s, Running::Kept), bones(first, false), bones(second, false),
             bones(rays, false)},
            {in(pencil, 1s), bones(first, false), bones(second, false), bones(rays, false)},
            {in(first, 1.5s), in(second, 1.5s), in(ink, 1.4s), bones(first, true), bones(second, true)},
            {in(rays, 1.5s), in(colour, 1.4s), bones(first, false), bones(second, false)},
        };
    }
};

using extras_p12Reader = QORReader<extras_p12>;
