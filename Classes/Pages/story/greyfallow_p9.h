#pragma once

#include "Pages/BookPage.h"
#include "Views/p9/View_greyfallow_P9_trees.h"

/// The fall of the meteorite: the first touch or forward turn starts it, and the page turns only after the impact.
/// Its two dialogs stand in for the page text.
class greyfallow_p9 : public BookPage {
public:
    greyfallow_p9() { registerReaders<View_greyfallow_P9_treesReader>(); }

    void onEnter() override;
    void turnForwardPage() override;

private:
    bool onTouchBegan(engine::Touch&) override {
        animate();
        return true;
    }

    void animate();
    void impact();

    bool started = false;
    bool turnAllowed = false;
    // The same sound twice over, from both of its files.
    FMOD::OwnedSound meteorite = loadSound("fx_greyfallow_p9_meteorite");
    FMOD::OwnedSound meteoriteAgain = loadSound("fx_greyfallow_p9_meteorite", ".ogg");
    bool soundPending = true;
    Node* meteor = nullptr;
    engine::ParticleSystem* trail = nullptr;
    std::vector<engine::ParticleSystem*> burst;
    Node* firstDialog = nullptr;
    Node* secondDialog = nullptr;
};

using greyfallow_p9Reader = QORReader<greyfallow_p9>;
