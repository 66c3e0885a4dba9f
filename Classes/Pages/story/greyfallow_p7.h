#pragma once

#include "Pages/BookPage.h"
#include "particles/ParticleSystem.h"

/// Air and dust already drift when the page is first seen.
class greyfallow_p7 : public BookPage {
public:
    void onEnter() override {
        BookPage::onEnter();
        prewarm({"background/air", "background/dust"}, 500);
    }
};

using greyfallow_p7Reader = QORReader<greyfallow_p7>;
