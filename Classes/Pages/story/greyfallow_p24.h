#pragma once

#include "Pages/BookPage.h"
#include "Views/p24/View_greyfallow_P24_farm.h"

/// The farm in March swings with the device, and the chimney smoke stays on its chimney.
class greyfallow_p24 : public BookPage {
public:
    greyfallow_p24() { registerReaders<View_greyfallow_P24_farmReader>(); }

    void onEnter() override {
        BookPage::onEnter();
        setSwipe({.tablet = 0.55f});
        Node* root = find("RootPanel");
        farm = root ? root->find<View_greyfallow_P24_farm>("FarmBackground") : nullptr;
        smoke = root ? root->find("smoke") : nullptr;
    }

    // Here the farm's place is scaled and the bone's point is not, unlike on the later farm pages.
    void update(float dt) override {
        BookPage::update(dt);
        if (farm && smoke)
            smoke->setPosition(farm->getSmokeBone() + farm->position() * farm->scale());
    }

private:
    Node* smoke = nullptr;
    View_greyfallow_P24_farm* farm = nullptr;
};

using greyfallow_p24Reader = QORReader<greyfallow_p24>;
