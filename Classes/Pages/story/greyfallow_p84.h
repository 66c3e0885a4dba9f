/*
 * Starts the moor's zoom-out half a second after entering; the view is looked up when the delay
 * ends, so it must be in the scene by then.
 */
#pragma once

#include "Pages/BookPage.h"
#include "Views/p84/View_greyfallow_P84_barren_moor.h"

class greyfallow_p84 : public BookPage {
public:
    greyfallow_p84() { registerReaders<View_greyfallow_P84_barren_moorReader>(); }

    void onEnter() override {
        BookPage::onEnter();
        run(engine::after(0.5s,
                          [this] { require<View_greyfallow_P84_barren_moor>("container/barren_moor")->zoomOut(); }));
    }
};

using greyfallow_p84Reader = QORReader<greyfallow_p84>;
