/*
 * Translates SDL's mouse and finger events into the touches that the book understands. Positions
 * become fractions of the window, then surface pixels, then design coordinates. The left mouse
 * button acts as one more finger with a number of its own. cancelTouches uses the same numbers and
 * conversions, so a cancelled touch matches the one that began.
 */
#include "Input.h"

#include "input/TouchDispatcher.h"
#include "scene/Screen.h"

namespace desktop {

using engine::TouchPhase;
using engine::Vec2;

namespace {

// numberOf gives no negative numbers, so the mouse cannot be mistaken for a finger.
constexpr int mouseFinger = -1;

/// `place` is a fraction of the window, from its top left.
Vec2 designPointAt(Vec2 place) {
    // Fractions make window units and pixels agree: x 400 in a window 800 wide is 0.5, which is
    // pixel 800 on a surface 1600 wide.
    const auto& screen = engine::Screen::instance();
    return screen.toDesign(place * screen.surfaceSize().toVec2());
}

void dispatch(TouchPhase phase, int finger, Vec2 place) {
    engine::TouchDispatcher::instance().dispatch(phase, finger, designPointAt(place));
}

// A touchpad has fingers too, but they point at nothing.
bool pointsAtTheScreen(SDL_TouchID device) {
    return SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT;
}

int numberOf(SDL_FingerID finger) {
    // SDL's finger ids have 64 bits. The low 31 are kept, so the result fits an int and is not
    // negative: 2^31 + 5 becomes 5.
    return static_cast<int>(finger & INT32_MAX);
}

} // namespace

Vec2 designPointOf(int x, int y, const Window& window) {
    // The casts keep the division from dropping the fraction.
    return designPointAt({static_cast<float>(x) / window.size().width, static_cast<float>(y) / window.size().height});
}

void dispatchTouch(const SDL_Event& event, const Window& window) {
    // Button and motion events are different types, but both have `which`, `x` and `y`, so one
    // generic lambda serves them.
    const auto mouse = [&](TouchPhase phase, const auto& report) {
        // SDL repeats a touch screen's first finger as a mouse.
        if (report.which != SDL_TOUCH_MOUSEID)
            engine::TouchDispatcher::instance().dispatch(phase, mouseFinger, designPointOf(report.x, report.y, window));
    };
    // SDL already gives finger positions as fractions of the window, so they skip designPointOf.
    const auto finger = [&](TouchPhase phase) {
        if (pointsAtTheScreen(event.tfinger.touchId))
            dispatch(phase, numberOf(event.tfinger.fingerId), {event.tfinger.x, event.tfinger.y});
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            mouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, event.button);
        break;
    case SDL_MOUSEMOTION:
        // Motion counts as a move only while the left button is held; mere hovering is no touch.
        if (event.motion.state & SDL_BUTTON_LMASK)
            mouse(TouchPhase::Moved, event.motion);
        break;
    case SDL_FINGERDOWN:
        finger(TouchPhase::Began);
        break;
    case SDL_FINGERMOTION:
        finger(TouchPhase::Moved);
        break;
    case SDL_FINGERUP:
        finger(TouchPhase::Ended);
        break;
    default:
        break;
    }
}

void cancelTouches(const Window& window) {
    // A finger that is not down is ignored.
    int x = 0;
    int y = 0;
    // No event is at hand here, so the pointer's present position is asked for.
    SDL_GetMouseState(&x, &y);
    engine::TouchDispatcher::instance().dispatch(TouchPhase::Cancelled, mouseFinger, designPointOf(x, y, window));
    for (int device = 0; device < SDL_GetNumTouchDevices(); ++device) {
        const SDL_TouchID id = SDL_GetTouchDevice(device);
        // Touchpads are skipped here as they are in dispatchTouch, since their fingers never began
        // a touch.
        for (int index = 0; pointsAtTheScreen(id) && index < SDL_GetNumTouchFingers(id); ++index)
            if (const SDL_Finger* finger = SDL_GetTouchFinger(id, index))
                dispatch(TouchPhase::Cancelled, numberOf(finger->id), {finger->x, finger->y});
    }
}

Vec2 tiltOfArrowKeys() {
    // Radians a second. Tilting sideways is a turn about the y axis.
    constexpr float turnRate = 0.6f;
    // SDL refreshes this array as it takes in events, so run reads the tilt after its poll.
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    // A held key counts 1 and a free one 0: right alone gives 0.6, left alone -0.6, and both
    // together 0.
    const auto axis = [keys](SDL_Scancode less, SDL_Scancode more) { return turnRate * (keys[more] - keys[less]); };
    return {axis(SDL_SCANCODE_UP, SDL_SCANCODE_DOWN), axis(SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT)};
}

} // namespace desktop
