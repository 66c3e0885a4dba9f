/*
 * Plays the page in two phases, a scare and a credits roll. onEnter starts a slow zoom with a
 * timer in it and has prepareCredits() build every card's action in advance. startFinale(),
 * whichever trigger reaches it first, runs the scare and ends in credits(), which only starts the
 * prepared actions. roll, cards and cardActions share one index from 0 to 9, while the dialog
 * nodes behind them are numbered from 1.
 */
#include "Pages/story/greyfallow_p88.h"

#include "Core/FShake.h"
#include "device/Device.h"

using namespace engine;

namespace {

struct Card {
    // The second name stays empty on a card for one person, and prepareCredits() tests for that.
    std::array<std::string_view, 2> people;
    // The wait between the last person's act and everybody's fade-out.
    Seconds hold;
    // The wait between the people's fade-out and the card's own.
    Seconds gap;
    // The scaling runs beside the fades, so this should stay close to their total length.
    Seconds scaleTime;
    float tabletScale;
    float phoneScale;
    /// After the roll starts.
    Seconds start;
};

// The third card's writer comes back on the fourth with her partner.
constexpr std::array<Card, 10> roll{{
    {{"mara"}, 3.5s, 0.4s, 6.5s, 1.8f, 2.1f, 7.5s},
    {{"tobin"}, 3.5s, 0.4s, 6.5s, 1.8f, 2.1f, 13.5s},
    {{"elsie"}, 3.5s, 0.4s, 6.5s, 1.8f, 2.1f, 19.5s},
    {{"elsie", "odo"}, 3s, 0.3s, 7s, 1.8f, 2.1f, 25.5s},
    {{"wren"}, 3.5s, 0.4s, 6.5s, 1.8f, 2.1f, 32.5s},
    {{"halva"}, 3.5s, 0.4s, 6.5s, 1.8f, 2.1f, 38.5s},
    {{"piet"}, 3.5s, 0.3s, 6.5s, 1.8f, 1.8f, 44.5s},
    {{"juno", "corin"}, 3s, 0.3s, 7s, 1.8f, 2.1f, 51.5s},
    {{"bess", "ansel"}, 3s, 0.3s, 7s, 1.8f, 2.1f, 58.5s},
    {{"ivy", "loam"}, 3.5s, 0.3s, 7s, 1.8f, 2.1f, 65.5s},
}};

// Marks the roll's pending page turn so that onExitTransitionStarted() can cancel that action
// alone.
constexpr int rollTurnTag = 88;

} // namespace

void greyfallow_p88::onEnter() {
    BookPage::onEnter();
    for (int i = 0; i < 5; ++i)
        sounds[i] = loadSound(fmt::format("fx_greyfallow_p88_anime{}", i + 1));
    background = require("background");
    const float zoom = isTablet() ? 2.0f : 1.2f;
    // The timer fires 51 s into a 60 s zoom, so the finale always cuts in before the zoom is
    // complete.
    background->run(together(sequence(delay(51s), call([this] { startFinale(); })), sineInOut(scaleTo(60s, zoom)),
                             sineInOut(moveBy(60s, {0, 200}))));
    prepareCredits();
}

void greyfallow_p88::startFinale() {
    // Timer, touch and forward turn all end up here; the first one disarms it and the rest return.
    if (!std::exchange(armed, false))
        return;
    // Ends the slow zoom and also the 51 s timer, which is part of the same action.
    background->stopAllActions();
    const float zoom = isTablet() ? 2.0f : 1.2f;
    // Counted from here, the scare comes at 0.4 s, the second vibration at 1.4 s, the shake from
    // 1.7 to 2.2 s, then the fade to the solid, and the credits at 4.7 s. The scale is an absolute
    // target, so the quick zoom finishes what the slow one began.
    background->run(
        sequence(call([] { cue("Pgs", 88.1f); }),
                 together(sineInOut(scaleTo(0.7s, zoom)), sineInOut(moveBy(0.7s, {0, 200})),
                          sequence(delay(0.4s), call([this] {
                                       require<View_greyfallow_P88_corley_dead>("background/corley_dead")->scare();
                                       device::vibrate(1.5s);
                                   }),
                                   delay(1s), call([] { device::vibrate(0.5s); }))),
                 sequence(delay(0.3s), FShake::actionWithDuration(0.5s, 35)), call([this] {
                     if (textImage)
                         textImage->run(fadeOut(0.1s));
                     require("background/solid")->run(fadeIn(0.1s));
                 }),
                 delay(2.5s), call([this] { credits(); })));
}

// Before the roll a forward turn is the scare; during the scare it does nothing.
void greyfallow_p88::turnForwardPage() {
    if (creditsRunning)
        turn(TurnDirection::Forward);
    else
        startFinale();
}

// Takes the zero-based card index. A name that is not on the card gives null, which the callers
// test; an index outside cards makes at() throw.
View_credits_P1_Credits* greyfallow_p88::person(int card, std::string_view name) const {
    return cards.at(card)->find<View_credits_P1_Credits>(name);
}

void greyfallow_p88::act(int card, std::string_view name) {
    // Gives 1 to 5 for a fraction from 0 to 1: 0 gives 1, 0.5 gives int(3.45) = 3, and even a full
    // 1 gives int(5.9) = 5, which keeps the sound index within the array.
    const int n = int(1 + double(randomFraction()) * 4.9);
    playSound(sounds.at(n - 1));
    // The same number picks sound and animation, so the two stay matched.
    if (View_credits_P1_Credits* view = person(card, name))
        view->animate(n);
}

void greyfallow_p88::prepareCredits() {
    Node* holder = require("credits");
    // Texts are numbered one above their dialog: dialog0 shows text 1 and dialog11 shows text 12.
    loadDialogWithIndex(1, holder->require("dialog0"), false);
    loadDialogWithIndex(12, holder->require("dialog11"), false);
    // Emptied first, so that entering again does not append a second set and shift the shared
    // index.
    cards.clear();
    cardActions.clear();
    for (int i = 1; i <= 10; ++i) {
        cards.push_back(holder->require(fmt::format("dialog{}", i)));
        loadDialogWithIndex(i + 1, cards.back(), false);
    }

    const bool tablet = isTablet();
    for (int k = 0; k < 10; ++k) {
        const Card& card = roll.at(k);
        // Each call finds its person when it runs.
        const auto each = [this, k, card](void (View_credits_P1_Credits::*what)()) {
            return call([this, k, card, what] {
                for (std::string_view name : card.people)
                    if (View_credits_P1_Credits* view = name.empty() ? nullptr : person(k, name))
                        (view->*what)();
            });
        };
        const auto one = [this, k](std::string_view name, void (View_credits_P1_Credits::*what)()) {
            return call([this, k, name, what] {
                if (View_credits_P1_Credits* view = person(k, name))
                    (view->*what)();
            });
        };
        const auto actOf = [this, k](std::string_view name) { return call([this, k, name] { act(k, name); }); };

        // The first person starts to appear once the card has faded in, and acts half a second
        // later.
        std::vector<Step> steps{sineInOut(fadeIn(1s)), one(card.people[0], &View_credits_P1_Credits::fadeIn),
                                delay(0.5s), actOf(card.people[0])};
        // The second person follows one second after the first one's act, which lengthens the card
        // by 1.5 s.
        if (!card.people[1].empty()) {
            steps.insert(steps.end(), {delay(1s), one(card.people[1], &View_credits_P1_Credits::fadeIn), delay(0.5s),
                                       actOf(card.people[1])});
        }
        steps.insert(steps.end(), {delay(card.hold), each(&View_credits_P1_Credits::fadeOut), delay(card.gap),
                                   sineInOut(fadeOut(0.8s))});
        // A card for one with a hold of 3.5 s and a gap of 0.4 s fades over 1 + 0.5 + 3.5 + 0.4 +
        // 0.8 = 6.2 s, beside 6.5 s of scaling.
        cardActions.push_back(
            together(sequence(std::move(steps)), scaleTo(card.scaleTime, tablet ? card.tabletScale : card.phoneScale)));
    }
}

void greyfallow_p88::credits() {
    // From here on a forward turn leaves the page instead of asking for the scare.
    creditsRunning = true;
    Node* holder = require("credits");
    holder->run(fadeIn(0.1s));
    holder->require("dialog0")->run(sequence(delay(0.1s), fadeIn(2s), delay(3.5s), fadeOut(1s)));
    // All cards are started now and wait out their own delays, so neighbours may overlap: the
    // first begins at 7.5 s and is gone at 13.7 s, while the second begins at 13.5 s.
    for (std::size_t k = 0; k < cards.size(); ++k)
        cards[k]->run(sequence(delay(roll.at(k).start), cardActions[k]));
    // The last card has faded by 73.1 s, just before this one appears.
    holder->require("dialog11")->run(sequence(delay(74s), fadeIn(1s), call([holder] {
                                                  holder->require<View_greyfallow_P88_play>("play")->animate();
                                              })));
    run(sequence(delay(79s), call([this] { fadeTurn(4s); })), rollTurnTag);
}

// A turn the reader made just before must not be followed by the roll's own.
void greyfallow_p88::onExitTransitionStarted() {
    BookPage::onExitTransitionStarted();
    stopAction(rollTurnTag);
}

// The page, the closing dialog and the cards each run actions of their own, so each is stopped in
// turn. The card steps are dropped last, and with them the closures that hold a pointer to this
// page.
void greyfallow_p88::onExit() {
    BookPage::onExit();
    stopAllActions();
    require("credits/dialog11")->stopAllActions();
    for (const Step& action : cardActions)
        action->stop();
    cardActions.clear();
}
