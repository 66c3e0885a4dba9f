#pragma once

#include "Pages/BookPage.h"
#include "Views/p62/View_greyfallow_P62_tobrick.h"

/// The first touch draws the reader slowly in, and the music swells with it until the page is left.
class greyfallow_p62 : public BookPage {
public:
    greyfallow_p62() { registerReaders<View_greyfallow_P62_tobrickReader>(); }

    void update(float dt) override {
        BookPage::update(dt);
        if (!zooming)
            return;
        ramp += dt / 2;
        cue("p62_volume", std::clamp(ramp, 0.f, 1.f));
    }

    void onExit() override {
        zooming = false;
        cue("p62_volume", 0);
        BookPage::onExit();
    }

    void turnForwardPage() override { fadeTurn(3s); }

private:
    bool onTouchBegan(engine::Touch&) override {
        if (!std::exchange(zooming, true)) {
            require("container")->run(engine::sineInOut(engine::scaleTo(8s, isTablet() ? 1.15f : 0.62f)));
            cue("Pgs", 62.1f);
        }
        return true;
    }

    bool zooming = false;
    /// Grows without end; the music hears it up to 1.
    float ramp = 0;
};

using greyfallow_p62Reader = QORReader<greyfallow_p62>;
