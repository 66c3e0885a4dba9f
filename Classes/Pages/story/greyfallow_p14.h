#pragma once

#include "Pages/BookPage.h"
#include "Views/p14/View_greyfallow_P14_globule.h"
#include "Views/p14/View_greyfallow_P14_mask.h"
#include "Views/p14/View_greyfallow_P14_meteor.h"

/// Sparks and steam already fill the frame when the page is first seen; its views answer for themselves.
class greyfallow_p14 : public BookPage {
public:
    greyfallow_p14() {
        registerReaders<View_greyfallow_P14_maskReader, View_greyfallow_P14_globuleReader,
                        View_greyfallow_P14_meteorReader>();
    }

    void onEnter() override {
        BookPage::onEnter();
        prewarm({"container/marco/sparks_part", "container/marco/steam_part"}, 1000, engine::Seconds{0.13});
    }
};

using greyfallow_p14Reader = QORReader<greyfallow_p14>;
