#pragma once

#include "Pages/BookPage.h"
#include "Views/p38/View_grayfallow_P38_centipede.h"
#include "device/Device.h"

/// The gallery opens with the centipede of the insects' page rearing up once, with a shudder of the device.
class extras_p1 : public BookPage {
public:
    extras_p1() { registerReaders<View_grayfallow_P38_centipedeReader>(); }

    void onEnter() override {
        BookPage::onEnter();
        removeText();
        centipede = find<View_grayfallow_P38_centipede>("background/centipedeCover");
        if (!centipede)
            return;
        run(engine::after(2s, [this] {
            engine::device::vibrate(0.5s);
            centipede->animate();
        }));
    }

private:
    View_grayfallow_P38_centipede* centipede = nullptr;
};

/// A plain page: its scene and its text.
class extras_p16 : public BookPage {};

using extras_p1Reader = QORReader<extras_p1>;
using extras_p16Reader = QORReader<extras_p16>;
