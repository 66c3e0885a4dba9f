#include "FrameLoop.h"

#include "Core/QORNativeAlert.h"
#include "Input.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "scene/Screen.h"

#include <thread>

namespace desktop {

using engine::Director;

void FrameLoop::run() {
    while (!closed && !activity.failure()) {
        if (activity.isInBackground())
            SDL_WaitEvent(nullptr);
        else
            std::this_thread::sleep_until(nextStep);

        engine::Screen::instance().setSurfaceSize(window.sizeInPixels());
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        if (activity.isInBackground())
            continue;

        java.tilt = tiltOfArrowKeys();
        stepWhatIsDue();
        draw();
        showAlerts();
    }
    // As on a device, the book saves its logs on the way out.
    activity.enterBackground();
}

void FrameLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        closed = true;
    else if (event.type != SDL_WINDOWEVENT)
        dispatchTouch(event, window);
    else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
        activity.enterBackground();
    else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
        activity.enterForeground();
}

void FrameLoop::stepWhatIsDue() {
    // A slow display gets several steps a picture, but a long stall is not made up for.
    constexpr auto longestCatchUp = 100ms;
    const engine::Seconds interval = Director::instance().frameInterval();
    const Clock::time_point now = Clock::now();
    for (nextStep = std::max(nextStep, now - longestCatchUp); nextStep <= now;
         nextStep += duration_cast<Clock::duration>(interval)) {
        Director::instance().step(interval.count());
        loudspeaker.keepTime(interval);
    }
}

void FrameLoop::draw() {
    if (engine::Node* root = Director::instance().root()) {
        engine::Renderer::instance().drawFrame(*root);
        window.present();
    }
}

void FrameLoop::showAlerts() {
    for (const standin::Alert& alert : std::exchange(java.alerts, {}))
        QORNativeAlert::alertDidDismiss(alert.id, window.ask(alert));
}

} // namespace desktop
