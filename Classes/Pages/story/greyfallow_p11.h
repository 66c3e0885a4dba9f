#pragma once

#include "Pages/BookPage.h"
#include "Views/p11/View_greyfallow_P11_bucketback.h"
#include "Views/p11/View_greyfallow_P11_bucketfront.h"
#include "Views/p11/View_greyfallow_P11_meteor.h"

/// The first touch of a visit, wherever it lands, is heard as the meteorite; the meteor shrinks by itself.
class greyfallow_p11 : public BookPage {
public:
    greyfallow_p11() {
        registerReaders<View_greyfallow_P11_meteorReader, View_greyfallow_P11_bucketbackReader,
                        View_greyfallow_P11_bucketfrontReader>();
    }

private:
    bool onTouchBegan(engine::Touch&) override {
        if (std::exchange(soundArmed, false))
            playSound(meteorite);
        return true;
    }

    FMOD::OwnedSound meteorite = loadSound("fx_greyfallow_p11_meteorite");
    bool soundArmed = true;
};

using greyfallow_p11Reader = QORReader<greyfallow_p11>;
