/*
 * Loops a timed underwater choreography over the children of one scene node, container, which also
 * serves as the camera. onEnter looks up effects and views, mirrors part of the cast and stores
 * starting places in home; one second later the camera move and the first animate() begin
 * together. Each animate() puts the cast back, schedules the choreography table through perform()
 * and books the next cycle. Touches take a separate path: a hit on the well runs tentacle() beside
 * the cycle, whatever point that has reached. home must be filled before animate() runs, because
 * operator[] would quietly create a default place for a missing name.
 */
#pragma once

#include "Pages/BookPage.h"
#include "Views/p83/View_greyfallow_P83_attrezo1.h"
#include "Views/p83/View_greyfallow_P83_attrezo2.h"
#include "Views/p83/View_greyfallow_P83_bank_fish.h"
#include "Views/p83/View_greyfallow_P83_fish1.h"
#include "Views/p83/View_greyfallow_P83_fish3.h"
#include "Views/p83/View_greyfallow_P83_fish4.h"
#include "Views/p83/View_greyfallow_P83_fish5.h"
#include "Views/p83/View_greyfallow_P83_fish6.h"
#include "Views/p83/View_greyfallow_P83_fish8.h"
#include "Views/p83/View_greyfallow_P83_seaweed.h"
#include "Views/p83/View_greyfallow_P83_stage.h"
#include "Views/p83/View_greyfallow_P83_tentacle_act.h"
#include "Views/p83/View_greyfallow_P83_tinted_fish.h"
#include "particles/ParticleSystem.h"

/// Under the water: the camera sinks towards the middle while fish and shoals pass in a cycle of 39.5 s. The first
/// tap on the well wakes what lives in it.
class greyfallow_p83 : public BookPage {
public:
    // The readers are registered in the constructor, so they are in place before onEnter asks for
    // any of these views by type.
    greyfallow_p83() {
        registerReaders<
            View_greyfallow_P83_stageReader, View_greyfallow_P83_wellReader, View_greyfallow_P83_tentacleReader,
            View_greyfallow_P83_bank_fishReader, View_greyfallow_P83_fish_tentacleReader,
            View_greyfallow_P83_fish1Reader, View_greyfallow_P83_fish2Reader, View_greyfallow_P83_fish3Reader,
            View_greyfallow_P83_fish4Reader, View_greyfallow_P83_fish5Reader, View_greyfallow_P83_fish6Reader,
            View_greyfallow_P83_fish7Reader, View_greyfallow_P83_fish8Reader, View_greyfallow_P83_attrezo1Reader,
            View_greyfallow_P83_attrezo2Reader, View_greyfallow_P83_seaweedReader>();
    }

    void onEnter() override {
        using namespace engine;
        BookPage::onEnter();
        tap = loadSound("fx_greyfallow_p83_tap");
        container = require("container");
        // These three come from find and may be null, so each later use tests them; the nodes
        // fetched with require are used without a test.
        eat1 = container->find<ParticleSystem>("particle_eat_1");
        eat2 = container->find<ParticleSystem>("particle_eat_2");
        eatBefore = container->find<ParticleSystem>("particle_eat_before");
        // Stopped here so that nothing is emitted until tentacle() restarts them.
        for (ParticleSystem* system : {eat1, eat2, eatBefore})
            if (system)
                system->stop();
        // Restarted 1.3 s after the tap, it is done by 3.8 s, well before the other two start at
        // 7.1 s.
        if (eatBefore)
            eatBefore->setDuration(2.5s);
        well = container->require<View_greyfallow_P83_well>("well");
        tentacleView = container->require<View_greyfallow_P83_tentacle>("tentacle");
        fishTentacle = container->require<View_greyfallow_P83_fish_tentacle>("fish_tentacle");
        // Some face left: they are mirrored once, before their places are kept.
        for (const auto& [name, flip] : std::initializer_list<std::pair<std::string_view, float>>{{"fish1", 0},
                                                                                                  {"fish2", 0},
                                                                                                  {"fish3", -1},
                                                                                                  {"fish3_a", -0.8f},
                                                                                                  {"fish3_b", 0},
                                                                                                  {"fish4", 0},
                                                                                                  {"fish5", -1},
                                                                                                  {"fish6", 0},
                                                                                                  {"fish7", 0},
                                                                                                  {"fish8", 0},
                                                                                                  {"atrezzo1", 0},
                                                                                                  {"atrezzo2", -1}}) {
            // A flip of 0 leaves the scale alone. Any other value replaces the horizontal scale
            // and keeps the vertical one, so fish3_a at -0.8 is both mirrored and narrowed. The
            // value is set, not multiplied, so entering again does not flip the node back.
            Node* cast = container->require(name);
            if (flip != 0)
                cast->setScale({flip, cast->scaleXY().y});
            home[std::string(name)] = cast->position();
        }
        // The shoals are not in animate()'s reset list; perform() reads these two places when a
        // pass starts.
        for (std::string_view shoal : {"bank", "bank_0"})
            home[std::string(shoal)] = container->require(shoal)->position();

        Node* text = container->require("textPH");
        moveTextInto(text);
        // Hidden at once, then faded in between 10 and 13 s after entering.
        text->setOpacity(0);
        text->run(sequence(delay(10s), fadeIn(3s)));

        // The cycle starts with the camera move, not after it: the first cue fires 1.1 s after
        // entering, while the container is still travelling for another 15 s. Phones settle at a
        // smaller scale than tablets.
        const Size screen = visibleSize();
        container->run(sequence(delay(1s), together(sineInOut(moveTo(15s, {screen.width / 2, screen.height / 2})),
                                                    sineInOut(scaleTo(15s, isTablet() ? 1.f : 0.56f)),
                                                    call([this] { animate(); }))));
    }

    /// One cycle of the choreography; it asks for the next one at its end.
    void animate() {
        using namespace engine;
        // The swims are relative moves, so without this reset every cycle would begin where the
        // last one ended: fish5 would start 3000 further left each time.
        for (std::string_view name : {"atrezzo1", "fish5", "fish6", "fish4", "fish2", "fish3", "fish3_a", "atrezzo2",
                                      "fish7", "fish3_b", "fish8"}) {
            Node* cast = container->require(name);
            // The two glowing fish grow to 1.2 during their swim and have to be shrunk again for
            // each cycle.
            if (name == "fish2" || name == "fish7")
                cast->setScale(0.1f);
            cast->setPosition(home[std::string(name)]);
        }
        // Every cue gets its own delayed action on its own node, so cues overlap freely and a node
        // such as bank can appear twice.
        for (const Cue& cue : choreography)
            container->require(cue.node)->run(sequence(delay(Seconds{cue.at}), perform(cue)));
        // The length matches the last move to end: fish3_b starts at 30.5 s and swims for 9 s. A
        // cue ending later would still be moving when the next cycle puts its node back, so this
        // number has to grow with the table.
        run(after(39.5s, [this] { animate(); }));
    }

    // Starts the three views at once and lets the particles follow on a timer: eatBefore at 1.3 s,
    // the other two at 1.3 + 5.8 = 7.1 s.
    void tentacle() {
        using namespace engine;
        run(sequence(delay(1.3s), call([this] {
                         if (eatBefore)
                             eatBefore->restart();
                     }),
                     delay(5.8s), call([this] {
                         // This pair plays together or not at all.
                         if (eat1 && eat2) {
                             eat1->restart();
                             eat2->restart();
                         }
                     })));
        well->tentacle();
        tentacleView->tentacle();
        fishTentacle->tentacle();
    }

    bool onTouchBegan(engine::Touch& touch) override {
        // The box is compared as it stands in the camera's space: the scene puts it where the well shows once the
        // camera has settled.
        const engine::Node* zone = container->require("touch_well");
        // The order of the two tests matters: wellArmed is spent only when the touch lies inside
        // the box, so a miss leaves the well ready.
        if (zone->boundingBox().contains(touch.location()) && std::exchange(wellArmed, false)) {
            tentacle();
            playSound(tap);
        }
        return true;
    }

    // The empty body replaces BookPage's handling of this moment, so none of it runs for this
    // page.
    void onExitTransitionStarted() override {}

private:
    // Chooses the branch in perform(): a plain move, a move with tint, fade and growth, or a pass
    // that the shoal's own animation ends.
    enum class Act { Swim, Glow, Shoal };
    struct Cue {
        // Seconds, as is over; perform() and animate() convert both.
        float at;
        std::string_view node;
        Act act;
        // An offset from wherever the node stands when the cue fires, not a destination.
        engine::Vec2 by;
        float over;
    };

    // Times count from the start of a cycle.
    static constexpr std::array<Cue, 14> choreography{{
        {0.1f, "atrezzo1", Act::Swim, {3000, 200}, 4},
        {6, "fish5", Act::Swim, {-3000, 200}, 3},
        {10.5f, "bank", Act::Shoal, {200, 0}, 6},
        {11.5f, "fish6", Act::Swim, {3000, -400}, 9.5f},
        {12.5f, "fish4", Act::Swim, {-3000, 200}, 2},
        {14.5f, "fish2", Act::Glow, {2000, 200}, 11},
        {18, "fish3", Act::Swim, {-3000, 200}, 10},
        {18.3f, "fish3_a", Act::Swim, {-3000, 200}, 9},
        {21.5f, "atrezzo2", Act::Swim, {-3000, 400}, 2},
        {24.5f, "bank_0", Act::Shoal, {-200, 0}, 6},
        {28, "fish7", Act::Glow, {-2000, 400}, 10},
        {30.5f, "fish3_b", Act::Swim, {3000, 200}, 9},
        {31, "fish8", Act::Swim, {3500, -400}, 3},
        {31.5f, "bank", Act::Shoal, {200, 0}, 6},
    }};

    // Builds the action for one cue without running it. The node is looked up when the cycle is
    // scheduled, not when the cue fires.
    engine::Step perform(const Cue& cue) {
        using namespace engine;
        const Seconds over{cue.over};
        Node* cast = container->require(cue.node);
        switch (cue.act) {
        case Act::Swim:
            return moveBy(over, cue.by);
        case Act::Glow:
            // The tint needs the right view class; a node of another class would still fade in,
            // move and grow.
            return together(call([cast] {
                                if (auto* fish = dynamic_cast<View_greyfallow_P83_tinted_fish*>(cast))
                                    fish->animate(20, 0.35f, 9, 0.5f, 20);
                            }),
                            fadeIn(1s), moveBy(over, cue.by), easeIn(scaleTo(over, 1.2f), 0.4f));
        case Act::Shoal:
            // Wrapped in a call so that the pass is set up when the cue fires. The offset is
            // copied into the closure, which therefore does not depend on the cue reference.
            return call([this, cast, over, by = cue.by] {
                // Each pass ends with the shoal back home, however far its move had got.
                static constexpr int passTag = 83;
                // The node's own name is the key, so it has to match the name under which onEnter
                // stored the place.
                const Vec2 start = home[std::string(cast->name())];
                if (auto* shoal = dynamic_cast<View_greyfallow_P83_bank_fish*>(cast))
                    shoal->animate([cast, start] {
                        // Going home and dropping the move happen in one callback. If the move
                        // were left running, it would carry the shoal away from home again.
                        cast->setPosition(start);
                        cast->stopAction(passTag);
                    });
                // The tag lets the callback above stop this move without touching the node's other
                // actions.
                cast->run(moveBy(over, by), passTag);
            });
        }
        // Reached only if act holds none of the listed values; the step then does nothing.
        return delay(0s);
    }

    engine::ParticleSystem* eat1 = nullptr;
    engine::ParticleSystem* eat2 = nullptr;
    engine::ParticleSystem* eatBefore = nullptr;
    View_greyfallow_P83_well* well = nullptr;
    View_greyfallow_P83_tentacle* tentacleView = nullptr;
    View_greyfallow_P83_fish_tentacle* fishTentacle = nullptr;
    Node* container = nullptr;
    // Places by node name, written in onEnter and read by animate() and perform().
    std::map<std::string, engine::Vec2, std::less<>> home;
    // Goes false on the first hit and is not set again, so the well answers once for each page
    // object.
    bool wellArmed = true;
    FMOD::OwnedSound tap;
};

using greyfallow_p83Reader = QORReader<greyfallow_p83>;
