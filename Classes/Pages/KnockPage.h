#pragma once

#include "Pages/BookPage.h"
#include "Views/p6/View_greyfallow_P6_corley.h"

/// The reader knocks at the door with any touch, or with a forward turn, until it opens; then the scene draws closer
/// and turns go on as usual.
class KnockPage : public BookPage {
public:
    void turnForwardPage() override {
        if (doorOpened)
            BookPage::turnForwardPage();
        else
            knock();
    }

protected:
    struct Zoom {
        engine::Vec2 by;
        engine::Seconds time;
    };

    explicit KnockPage(Zoom zoom) : zoom(zoom) { registerReaders<View_greyfallow_P6_corleyReader>(); }

    /// What else the opening shows.
    virtual void onDoorOpened() {}

private:
    bool onTouchBegan(engine::Touch&) override {
        knock();
        return true;
    }

    void knock() {
        require<View_greyfallow_P6_corley>("background/corley")->animate([this] {
            onDoorOpened();
            doorOpened = true;
            using namespace engine;
            require("background")
                ->run(sequence(delay(1s),
                               together(sineOut(moveBy(zoom.time, zoom.by)), sineOut(scaleTo(zoom.time, 1.2f)))));
        });
    }

    const Zoom zoom;
    bool doorOpened = false;
};
