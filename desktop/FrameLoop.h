#pragma once

#include "AlertBox.h"
#include "Loudspeaker.h"
#include "Window.h"
#include "standin/Activity.h"

#include <chrono>

namespace desktop {

/// Steps the book at its own rate whatever the display's, draws it, and passes on what the reader does.
class FrameLoop {
public:
    FrameLoop(Window& shownIn, standin::Activity& launched, standin::JavaServices& services)
        : window(shownIn), activity(launched), java(services) {}

    /// Until the window is closed.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    void handle(const SDL_Event& event);
    void stepWhatIsDue();
    void draw();
    /// One at a time, the oldest first, over the page; the loop goes on meanwhile.
    void showAlerts();
    void answerAlert(const SDL_Event& event);

    Window& window;
    standin::Activity& activity;
    standin::JavaServices& java;
    Loudspeaker loudspeaker;
    Clock::time_point nextStep = Clock::now();
    engine::Ref<AlertBox> alertBox;
    bool closed = false;
};

} // namespace desktop
