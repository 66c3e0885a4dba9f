#pragma once

#include "Pages/BookPage.h"
#include "Pages/FlickeringLight.h"

/// The lamp of the stable pages: a flame low in the middle of the picture, lighting it from the front.
inline void lightByLamp(FlickeringLight& light, engine::Node* picture, float brightest) {
    using namespace std::chrono_literals;
    light.light(picture, {.halfRadius = 1, .cutoff = 1600}, {0.1s, 0.3s, 1.2f, brightest});
    if (picture)
        light.place({0.5f * picture->size().width, 0.3f * picture->size().height}, 400);
}

/// A stable page: its lamp flickers every frame for as long as the page runs.
class LampLitPage : public BookPage {
public:
    void update(float dt) override {
        BookPage::update(dt);
        lamp.update(dt);
    }

protected:
    FlickeringLight lamp;
};
