#include "Input.h"

#include "input/TouchDispatcher.h"
#include "scene/Screen.h"

namespace desktop {

using engine::TouchPhase;
using engine::Vec2;

namespace {

constexpr int mouseFinger = -1;

/// `place` is a fraction of the window, from its top left.
void dispatch(TouchPhase phase, int finger, Vec2 place) {
    const auto& screen = engine::Screen::instance();
    engine::TouchDispatcher::instance().dispatch(phase, finger, screen.toDesign(place * screen.surfaceSize().toVec2()));
}

} // namespace

void dispatchTouch(const SDL_Event& event, const Window& window) {
    const auto mouse = [&](TouchPhase phase, const auto& report) {
        // SDL repeats a touch screen's first finger as a mouse.
        if (report.which != SDL_TOUCH_MOUSEID)
            dispatch(phase, mouseFinger, {report.x / window.size().width, report.y / window.size().height});
    };
    const auto finger = [&](TouchPhase phase) {
        // A touchpad has fingers too, but they point at nothing.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            dispatch(phase, static_cast<int>(event.tfinger.fingerId & INT32_MAX), {event.tfinger.x, event.tfinger.y});
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            mouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, event.button);
        break;
    case SDL_MOUSEMOTION:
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

Vec2 tiltOfArrowKeys() {
    // Radians a second. Tilting sideways is a turn about the y axis.
    constexpr float turnRate = 0.6f;
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const auto axis = [keys](SDL_Scancode less, SDL_Scancode more) { return turnRate * (keys[more] - keys[less]); };
    return {axis(SDL_SCANCODE_UP, SDL_SCANCODE_DOWN), axis(SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT)};
}

} // namespace desktop
