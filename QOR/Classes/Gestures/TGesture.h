#pragma once

#include "base/Geometry.h"
#include "base/Object.h"

/// What a recognizer reports: the kind's running number and where it happened.
class TGesture : public engine::Object {
public:
    virtual int getID() const { return id; }
    virtual void setID(int value) { id = value; }
    virtual engine::Vec2 getLocation() const { return location; }
    virtual void setLocation(engine::Vec2 value) { location = value; }

private:
    int id = 0;
    engine::Vec2 location;
};

/// A tap of one click, or a double tap of two.
class TGestureTap : public TGesture {
public:
    virtual int getNumClicks() const { return clicks; }
    virtual void setNumClicks(int value) { clicks = value; }

private:
    int clicks = 0;
};

class TGestureLongPress : public TGesture {
public:
    virtual float getThreshold() const { return threshold; }
    virtual void setThreshold(float seconds) { threshold = seconds; }

private:
    float threshold = 0;
};

class TGesturePan : public TGesture {
public:
    /// The movement of the last event only.
    virtual engine::Vec2 getTranslation() const { return translation; }
    virtual void setTranslation(engine::Vec2 value) { translation = value; }

private:
    engine::Vec2 translation;
};

class TGesturePinch : public TGesture {
public:
    virtual float getScale() const { return scale; }
    virtual void setScale(float value) { scale = value; }

private:
    float scale = 0;
};

class TGestureRotation : public TGesture {
public:
    /// Degrees, clockwise.
    virtual float getRotation() const { return rotation; }
    virtual void setRotation(float degrees) { rotation = degrees; }

private:
    float rotation = 0;
};

class TGestureSwipe : public TGesture {
public:
    virtual engine::Vec2 getEndLocation() const { return endLocation; }
    virtual void setEndLocation(engine::Vec2 value) { endLocation = value; }
    virtual float getDuration() const { return duration; }
    virtual void setDuration(float seconds) { duration = seconds; }

private:
    engine::Vec2 endLocation;
    float duration = 0;
};

/// Hears gestures. A record lives only for the call, unless the handler holds a reference.
class TGestureHandler {
public:
    virtual void onGestureTap(TGestureTap*) {}
    virtual void onGestureLongPress(TGestureLongPress*) {}
    virtual void onGesturePan(TGesturePan*) {}
    virtual void onGesturePinch(TGesturePinch*) {}
    virtual void onGestureRotation(TGestureRotation*) {}
    virtual void onGestureSwipe(TGestureSwipe*) {}

protected:
    ~TGestureHandler() = default;
};
