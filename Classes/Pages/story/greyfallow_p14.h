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
        auto* sparks = find<engine::ParticleSystem>("container/marco/sparks_part");
        auto* steam = find<engine::ParticleSystem>("container/marco/steam_part");
        for (int i = 0; i < 1000; ++i)
            for (engine::ParticleSystem* system : {sparks, steam})
                if (system)
                    system->prewarm(1, engine::Seconds{0.13});
    }
};

using greyfallow_p14Reader = QORReader<greyfallow_p14>;
