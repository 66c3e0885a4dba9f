#pragma once

#include "Core/QORAudioManager.h"
#include "Core/QORManager.h"
#include "Core/QORReader.h"
#include "actions/Actions.h"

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
    static void cue(std::string_view parameter, float value) { audio().setParameter(parameter, value); }
};
