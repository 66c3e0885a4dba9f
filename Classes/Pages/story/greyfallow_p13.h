#pragma once

#include "Pages/BookPage.h"

/// A touch on the burn mark lets the unburnt picture fade away.
class greyfallow_p13 : public BookPage {
public:
    void onEnter() override {
        BookPage::onEnter();
        zone = require("background/rect_burn");
        unburnt = require("background/no_burn");
    }

private:
    // The zone is in the space of "background" and the touch in the scene's: they agree while "background" stays at
    // the origin.
    bool onTouchBegan(engine::Touch& touch) override {
        if (armed && zone->boundingBox().contains(touch.location())) {
            armed = false;
            unburnt->run(engine::sineOut(engine::fadeOut(3s)));
        }
        return true;
    }

    bool armed = true;
    Node* zone = nullptr;
    Node* unburnt = nullptr;
};

using greyfallow_p13Reader = QORReader<greyfallow_p13>;
