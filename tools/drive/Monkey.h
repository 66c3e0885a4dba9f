#pragma once

#include "Core/TurnDirection.h"
#include "drive/Driver.h"

#include <random>

namespace drive {

/// A restless reader: taps, holds, swipes, several fingers at once, cancels, the menu, trips to the background, tilts
/// and long frames, drawn from its own seed. The same seed on the same page gives the same run.
class Monkey {
public:
    Monkey(Driver& driver, std::uint32_t seed) : driver(driver), random(seed) {}

    /// Acts until `time` has passed. Every finger is lifted or cancelled, and the app in front, after each act.
    void play(engine::Seconds time);
    /// A few acts on the page itself, at least one, clear of the arrows and the menu: to catch it in the middle of
    /// its interaction. The last is, as often as not, a tap on one of its elements and a moment of up to 1.5 s, so
    /// that what follows comes while the element still reacts.
    void fidget(int acts);
    /// Answers any alert and closes the menu, as a reader who wants to go on would.
    void settle();

    struct Departure {
        /// By the book's own swipe, or else by the arrow.
        bool bySwipe = false;
        /// With another finger resting on the page while the turn is asked for, lifted or cancelled once it began.
        bool holding = false;
        /// The turn is first asked for this long after the call, the held finger's coming down included, and a swipe
        /// asks as it ends: to leave at a chosen moment of a stage that is under way.
        engine::Seconds after{};
    };
    enum class Left {
        AsAsked,
        /// Before the hold or the touch that asked had ended, as a page that moves on by itself may.
        OfItsOwnAccord,
        /// No page entered, or none came to rest.
        Not,
    };
    /// Asks that way every half second until the page lets go, as a staged page may need; a page that ignores
    /// swipes gets the arrow after half the patience. The held finger comes down before the arrow, or once a swipe
    /// is under way, since the swipe follows the first finger only. It leaves at a moment of the seed's choosing: in
    /// the frame the turn was asked in, as the next page enters, during the turn or after it. A page that waits for
    /// it to lift before it turns has it lifted.
    Left leave(TurnDirection way, Departure how, engine::Seconds patience);
    /// How many arrows or swipes the last leave took: more than one for a page that stages its turn.
    int asks() const { return asked; }

private:
    void act();
    void tap();
    void tapSomething();
    void tapAnElement();
    void hold();
    void swipe();
    void severalFingers();
    void cancelled();
    void press(std::string_view name);
    void toggleMenu();
    void awayAndBack();
    void longFrame();
    void pause();
    bool hasTurned() const;
    bool pressArrow(TurnDirection way);
    bool swipeAcross(TurnDirection way, bool holding, int frames);
    void holdOn();
    void letGo();

    engine::Vec2 anywhere();
    engine::Vec2 somewhere();
    engine::Vec2 onAnElement();
    engine::Vec2 within(engine::Rect box);
    static bool onAControl(engine::Vec2 point);
    engine::Vec2 near(engine::Vec2 point, float reach);
    float between(float least, float most) { return std::uniform_real_distribution(least, most)(random); }
    int between(int least, int most) { return std::uniform_int_distribution(least, most)(random); }
    bool chance(float odds) { return between(0.0f, 1.0f) < odds; }
    engine::Seconds seconds(float least, float most) { return engine::Seconds(between(least, most)); }

    Driver& driver;
    std::mt19937 random;
    static constexpr int menuFinger = 9;
    /// Apart from the arrows' and the swipes' finger 0.
    static constexpr int holdingFinger = 1;
    bool staysOnThePage = false;
    Driver::Position leavingFrom{};
    int asked = 0;
};

} // namespace drive
