/*
 * Ties a flickering light to a bone of the kid's view. onEnter moves the text into its holder and
 * lights it; update then takes the flame value from the lantern, sets the light's reach and place
 * from the view, and passes the flame back to the view so both flicker together.
 */
#pragma once

#include "Pages/BookPage.h"
#include "Pages/FlickeringLight.h"
#include "Views/p49/View_greyfallow_P49_bug.h"
#include "Views/p49/View_greyfallow_P49_kid.h"
#include "Views/p49/View_greyfallow_P49_light.h"

/// Dallow's lantern lights the text: the light follows it, flickers like a flame and reaches further the higher
/// the reader holds it.
class greyfallow_p49 : public BookPage {
public:
    greyfallow_p49() {
        registerReaders<View_greyfallow_P49_kidReader, View_greyfallow_P49_bugReader,
                        View_greyfallow_P49_lightReader>();
    }

    void onEnter() override {
        BookPage::onEnter();
        engine::Node* container = find("container");
        moveTextInto(container ? container->find("textPH") : nullptr);
        kidView = container ? container->find<View_greyfallow_P49_kid>("dallow") : nullptr;
        lantern.light(textImage.get(), {.halfRadius = 0.4f, .cutoff = fullReach, .color = {255, 235, 155}},
                      {0.2s, 0.5s, 2.5f, 4.0f});
    }

    void update(float dt) override {
        BookPage::update(dt);
        const float flame = lantern.update(dt);
        // Without the view the lantern still flickers, but its reach and place are left as they
        // were.
        if (!kidView)
            return;
        // The view's intensity scales the full reach: 0.5 gives 950.
        lantern.reach(fullReach * kidView->getIntensityLight());
        // The bone point is relative to the view, so the view's own position is added.
        lantern.place(kidView->getSpBonePos() + kidView->position(), 400);
        kidView->setLightBrightness(flame);
    }

private:
    static constexpr float fullReach = 1900;

    View_greyfallow_P49_kid* kidView = nullptr;
    FlickeringLight lantern;
};

using greyfallow_p49Reader = QORReader<greyfallow_p49>;
