#pragma once

#include "Pages/BookPage.h"
#include "Views/credits_p1/View_credits_P1_Credits.h"
#include "Views/p88/View_greyfallow_P88_corley_dead.h"
#include "Views/p88/View_greyfallow_P88_play.h"

/// The end of the story. A slow zoom waits for the reader; a touch, a forward turn or 51 s of waiting set off the
/// scare, and the credits roll follows, turning the page itself when it is over.
class greyfallow_p88 : public BookPage {
public:
    greyfallow_p88() {
        registerReaders<View_greyfallow_P88_corley_deadReader, View_credits_P1_CreditsReader,
                        View_greyfallow_P88_playReader>();
    }

    void onEnter() override;
    void onExitTransitionStarted() override;
    void onExit() override;
    void turnForwardPage() override;

    /// Places the cards' texts and builds their actions, so that leaving early can let go of them all.
    void prepareCredits();
    void credits();

private:
    bool onTouchBegan(engine::Touch&) override {
        startFinale();
        return true;
    }
    /// Once only.
    void startFinale();
    void act(int card, std::string_view person);
    View_credits_P1_Credits* person(int card, std::string_view name) const;

    bool armed = true;
    bool creditsRunning = false;
    engine::Node* background = nullptr;
    std::vector<engine::Node*> cards;
    std::vector<engine::Step> cardActions;
    std::array<FMOD::OwnedSound, 5> sounds;
};

using greyfallow_p88Reader = QORReader<greyfallow_p88>;
