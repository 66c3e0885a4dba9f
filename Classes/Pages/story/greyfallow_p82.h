#pragma once

#include "Pages/BookPage.h"
#include "Utils/QORMask.h"
#include "Views/p82/View_greyfallow_P82_generic.h"
#include "particles/ParticleSystem.h"

/// Two round pictures, the well and Corley. The first touch anywhere wakes the well and draws the reader in.
class greyfallow_p82 : public BookPage {
public:
    greyfallow_p82() { registerReaders<View_greyfallow_P82_genericReader, QORMaskReader>(); }

    void onEnter() override {
        BookPage::onEnter();
        // By now the masks have taken their pictures into their clipping nodes.
        content = masked("mask_well", "content");
        corley = masked("mask_corley", "corley");
        steam = content->require<engine::ParticleSystem>("steam");
        wellBurst = content->require<engine::ParticleSystem>("well_part");
        steam->stop();
        wellBurst->stop();
    }

    bool onTouchBegan(engine::Touch&) override {
        if (!std::exchange(ready, false))
            return true;
        steam->restart();
        wellBurst->restart();
        cue("Pgs", 82.1f);
        pushIn(content, 1.2f, {10, -40});
        pushIn(corley, 1.1f, {0, -100});
        return true;
    }

    void turnForwardPage() override { fadeTurnIf(isTablet(), 6s); }

    // On phones the clipped pictures would show square through the page turn.
    void onExitTransitionStarted() override {
        if (isTablet())
            return;
        for (std::string_view mask : {"container/mask_well", "container/mask_corley"})
            require(mask)->setVisible(false);
    }

private:
    Node* masked(std::string_view mask, std::string_view name) {
        return require<QORMask>(fmt::format("container/{}", mask))->clippingNode->require(name);
    }

    static void pushIn(Node* picture, float scale, engine::Vec2 by) {
        using namespace engine;
        picture->run(together(sineInOut(scaleTo(3.5s, scale)), sineInOut(moveBy(3.5s, by))));
    }

    engine::ParticleSystem* steam = nullptr;
    engine::ParticleSystem* wellBurst = nullptr;
    bool ready = true;
    Node* content = nullptr;
    Node* corley = nullptr;
};

using greyfallow_p82Reader = QORReader<greyfallow_p82>;
