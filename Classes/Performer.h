#pragma once

#include "Core/QORAudioManager.h"
#include "Core/QORManager.h"
#include "Core/QORReader.h"
#include "actions/Actions.h"
#include "base/Random.h"

/// A wait of `least` plus a random part of `spread`, drawn afresh each time from the book's one random source.
struct Gap {
    engine::Seconds least;
    engine::Seconds spread = engine::Seconds{0};

    engine::Seconds draw() const { return least + spread * engine::randomFraction(); }
};

/// What pages and views both do: hear touches, make sounds and cue the music.
template <class Base>
class Performer : public Base {
public:
    bool init() override {
        if (!Base::init())
            return false;
        this->listen({.began = [this](engine::Touch& touch) { return onTouchBegan(touch); },
                      .moved = [this](engine::Touch& touch) { onTouchMoved(touch); },
                      .ended = [this](engine::Touch& touch) { onTouchEnded(touch); }});
        return true;
    }

protected:
    /// Hears every touch, wherever it lies, and keeps none from anyone else. Returns whether it wants the rest of it.
    virtual bool onTouchBegan(engine::Touch&) { return true; }
    virtual void onTouchMoved(engine::Touch&) {}
    virtual void onTouchEnded(engine::Touch&) {}

    static QORAudioManager& audio() { return *QORManager::sharedQORManager()->audioManager; }
    static bool isTablet() { return QORManager::sharedQORManager()->isIpad(); }
    /// "en" or "es".
    static std::string language() { return QORManager::sharedQORManager()->bookModel->getLanguage(); }

    /// Sets a parameter of the music, which the music reads as a cue.
    static void cue(std::string_view parameter, float value) { audio().setParameter(parameter, value); }

    /// Keep the result in a member: it is released with it, and assigning a new one releases the old.
    /// An `extension` such as ".ogg" chooses another file of the same name.
    [[nodiscard]] static FMOD::OwnedSound loadSound(std::string_view name, std::string_view extension = {}) {
        return audio().loadFX(name, false, extension);
    }
    /// A new channel each time, so a sound may overlap itself; the next page's set-up stops it. Unloaded is silent.
    static void playSound(const FMOD::OwnedSound& sound) { audio().playFX(sound, FXKind::General); }

    /// Plays the sound once, when `wait` has passed, unless the node has left the stage by then.
    void playSoundAfter(const FMOD::OwnedSound& sound, engine::Seconds wait) {
        this->run(engine::after(wait, [&sound] { playSound(sound); }));
    }

    /// Plays the sound after `first`, then again after each `then`, until the node leaves the stage.
    void playRepeatedly(const FMOD::OwnedSound& sound, Gap first, Gap then) {
        playRepeatedly(sound, first.draw(), then);
    }
    void playRepeatedly(const FMOD::OwnedSound& sound, engine::Seconds first, Gap then) {
        this->run(engine::after(first, [this, &sound, then] {
            playRepeatedly(sound, then, then);
            playSound(sound);
        }));
    }
};
