#pragma once

#include "Pages/BookPage.h"
#include "particles/ParticleSystem.h"

/// Air and dust already drift when the page is first seen.
class greyfallow_p7 : public BookPage {
public:
    void onEnter() override {
        BookPage::onEnter();
        for (int i = 0; i < 500; ++i)
            for (const char* path : {"background/air", "background/dust"})
                if (auto* system = find<engine::ParticleSystem>(path))
                    system->prewarm(1, engine::Seconds{0.1});
    }
};

using greyfallow_p7Reader = QORReader<greyfallow_p7>;
