/*
 * Runs the program's main loop: wait for the next step, take in events, step the book as often as
 * time demands, draw, and put up a waiting alert. While an alert is up it gets the input instead
 * of the page, but steps and drawing go on. In the background the loop sleeps until an event
 * arrives and neither steps nor draws. It ends when the window closes or the activity reports a
 * failure.
 */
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
        // Waiting with a null pointer leaves the event in the queue, so the poll below still
        // handles it.
        if (activity.isInBackground())
            SDL_WaitEvent(nullptr);
        else
            std::this_thread::sleep_until(nextStep);

        // Set before the events are handled, because touch positions are converted with the
        // surface size.
        engine::Screen::instance().setSurfaceSize(window.sizeInPixels());
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        // An event just handled may have sent the book to the background, so this is asked again.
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

// Quitting and window events get past an open alert, so the window can still be closed or
// minimized. Quitting only sets a flag, and the current pass is finished first.
void FrameLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        closed = true;
    else if (event.type != SDL_WINDOWEVENT && alertBox)
        // As a device's dialog does, it takes all of the reader's input.
        answerAlert(event);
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
    // With steps of 20 ms, a delay of 50 ms gives three steps, and a stall of two seconds gives
    // six. The loop leaves nextStep later than `now`, which is what run sleeps until. The interval
    // has to be above zero, or this would not end.
    for (nextStep = std::max(nextStep, now - longestCatchUp); nextStep <= now;
         nextStep += duration_cast<Clock::duration>(interval)) {
        Director::instance().step(interval.count());
        loudspeaker.keepTime(interval);
    }
}

void FrameLoop::draw() {
    engine::Node* root = Director::instance().root();
    if (!root)
        return;
    // The box holds the root as a plain pointer, so it is given the current one before each
    // drawing.
    if (alertBox)
        alertBox->cover(root);
    engine::Renderer::instance().drawFrame(alertBox ? *alertBox : *root);
    window.present();
}

void FrameLoop::showAlerts() {
    if (alertBox || java.alerts.empty())
        return;
    // The box takes its alert by value, so the entry can be erased from the queue.
    alertBox = engine::makeRef<AlertBox>(java.alerts.front());
    java.alerts.erase(java.alerts.begin());
    // From now on the alert gets the input, so the page would not hear a finger lift that it saw
    // go down.
    cancelTouches(window);
}

void FrameLoop::answerAlert(const SDL_Event& event) {
    if (const auto button = alertBox->answer(event, window)) {
        // The id is copied because alert() refers into the box, which the next line lets go. The
        // box is gone before the book hears the answer.
        const std::string id = alertBox->alert().id;
        alertBox = nullptr;
        QORNativeAlert::alertDidDismiss(id, *button);
    }
}

} // namespace desktop
