#pragma once

#include "Pages/BookPage.h"
#include "Views/cover_p1/View_cover_P1_bug.h"
#include "Views/cover_p1/View_cover_P1_hand.h"

/// The first cover: a touch on the picture sets all its insects flying.
class cover_p1 : public BookPage {
public:
    cover_p1() { registerReaders<View_cover_P1_bugReader, View_cover_P1_handReader>(); }

    void onEnter() override {
        BookPage::onEnter();
        touchZone = require("background/touchZone");
    }

private:
    // The zone's box is in the coordinates of "background", which lies at the scene's origin.
    bool onTouchBegan(engine::Touch& touch) override {
        if (touchZone->boundingBox().contains(touch.location()))
            for (std::string_view bug : {"bug01", "bug02", "bug05", "minibug01", "minibug02", "minibug03"})
                require<View_cover_P1_bug>(fmt::format("background/{}", bug))->animate();
        return true;
    }

    engine::Node* touchZone = nullptr;
};

using cover_p1Reader = QORReader<cover_p1>;
