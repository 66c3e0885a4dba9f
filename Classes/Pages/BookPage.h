#pragma once

#include "Core/FShake.h"
#include "Core/QORFlashlight.h"
#include "Core/QORTextPage.h"
#include "Performer.h"
#include "device/Device.h"
#include "particles/ParticleSystem.h"

/// One armed flag of a staged turn: a turn takes it, and the end of that stage's actions arms the next one.
class TurnGate {
public:
    explicit TurnGate(bool armed = false) : armed(armed) {}

    /// Whether it was armed; it is not any more.
    bool take() { return std::exchange(armed, false); }
    void arm() { armed = true; }
    bool isArmed() const { return armed; }
    /// The call that ends a stage's sequence, so that the next turn passes this gate.
    engine::Step armAtEnd() {
        return engine::call([this] { arm(); });
    }

private:
    bool armed;
};

/// The base of every cover, story and extras page. A page registers the readers of its views in init (or its
/// constructor), which runs before the loader reaches them, and finds its nodes when it enters. Settings of the book
/// manager last until the next page's entry, so a page makes them after the base's onEnter.
class BookPage : public Performer<QORTextPage> {
protected:
    struct SwipeFractions {
        /// Of the visible width; 0 keeps the device class's default.
        float tablet = 0;
        float phone = 0;
    };

    /// Turns forward through black, in place of the page turn. False, and nothing set, when the turn was refused.
    bool fadeTurn(engine::Seconds duration) {
        if (!manager->canTurn(TurnDirection::Forward))
            return false;
        manager->setFadeTransitionTime(duration);
        manager->setFadeTransition(true);
        if (turn(TurnDirection::Forward))
            return true;
        manager->setFadeTransition(false);
        return false;
    }

    /// A fade turn when `fades`, else the page turn.
    bool fadeTurnIf(bool fades, engine::Seconds duration) {
        return fades ? fadeTurn(duration) : turn(TurnDirection::Forward);
    }

    /// A swipe must be this long to turn the page, on the device class it is given for.
    void setSwipe(SwipeFractions fractions) {
        if (fractions.tablet > 0)
            manager->setIPadSwipe(fractions.tablet);
        if (fractions.phone > 0)
            manager->setIPhoneSwipe(fractions.phone);
    }

    /// Whether the page has a direct child of this name, as only some of its layouts do.
    bool hasMarker(std::string_view name) const { return find(name) != nullptr; }

    /// Steps the particle systems at these paths `steps` times, so that they show their steady flow from the start.
    /// They take their steps in turn, one each, as they would side by side.
    void prewarm(std::initializer_list<std::string_view> systems, int steps,
                 engine::Seconds step = engine::Seconds{0.1f}) {
        std::vector<engine::ParticleSystem*> found;
        for (std::string_view path : systems)
            found.push_back(require<engine::ParticleSystem>(path));
        for (int i = 0; i < steps; ++i)
            for (engine::ParticleSystem* system : found)
                system->prewarm(1, step);
    }

    /// Puts dialog `index` into the placeholder at `path`; a hidden one waits at opacity 0 for revealDialog.
    engine::Node* placeDialog(std::string_view path, int index, bool hidden = false) {
        engine::Node* placeholder = require(path);
        loadDialogWithIndex(index, placeholder, false);
        if (hidden)
            placeholder->setOpacity(0);
        return placeholder;
    }

    /// Fades a placeholder in, easing in and out, once `wait` has passed.
    static void revealDialog(engine::Node* placeholder, engine::Seconds wait, engine::Seconds over) {
        placeholder->run(engine::sequence(engine::delay(wait), engine::sineInOut(engine::fadeIn(over))));
    }

    /// Fades `from` out, dropping whatever else it was doing, and `wait` after that starts fades `to` in; both ease
    /// in and out. Either may be absent.
    static void crossFade(engine::Node* from, engine::Node* to, engine::Seconds out, engine::Seconds wait,
                          engine::Seconds in) {
        if (from) {
            from->stopAllActions();
            from->run(engine::sineInOut(engine::fadeOut(out)));
        }
        if (to)
            revealDialog(to, wait, in);
    }

    /// The page text gives way to a dialog.
    void crossFadeTextTo(engine::Node* dialog, engine::Seconds out, engine::Seconds wait, engine::Seconds in) {
        crossFade(textImage.get(), dialog, out, wait, in);
    }

    struct Tremor {
        engine::Seconds duration;
        float strength;
    };

    /// Shakes one after another, each as strong on both axes; the node ends where it stood.
    static engine::Step shakes(std::initializer_list<Tremor> tremors) {
        std::vector<engine::Step> steps;
        for (const Tremor& tremor : tremors)
            steps.push_back(FShake::actionWithDuration(tremor.duration, tremor.strength));
        return engine::sequence(std::move(steps));
    }

    /// Lights the camera torch for a moment and shakes the device with it, like a flash of lightning. A page that is
    /// leaving flashes no more: its flash would light the next page, and the flash's end may never come.
    void flashTorch(engine::Seconds lit = engine::Seconds{0.5f}, engine::Seconds shaking = engine::Seconds{0.5f}) {
        if (isLeaving())
            return;
        QORFlashlight::switchFlash(true);
        engine::device::vibrate(shaking);
        run(engine::after(lit, [] { QORFlashlight::switchFlash(false); }));
    }

    /// Runs an action on the page text, when the page has one.
    void runOnText(engine::Ref<engine::Action> action) {
        if (textImage)
            textImage->run(std::move(action));
    }

    /// Moves the page text into a node of the page's own, at the same position values, so that it moves with it.
    /// Without a holder the text stays where it is.
    void moveTextInto(engine::Node* holder) {
        if (const engine::Ref<engine::Sprite> text = textImage; text && holder) {
            text->removeFromParent(engine::Node::Cleanup::No);
            holder->addChild(text);
        }
    }
};
