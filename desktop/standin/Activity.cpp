/*
 * Drives the application through start, background and foreground, and remembers why a start
 * failed. The host's failStart callback writes into this object, so it is set before the
 * application is created and cleared on destruction.
 */
#include "standin/Activity.h"

#include "Core/QORAppActivity.h"
#include "device/Application.h"
#include "device/Host.h"
#include "scene/Director.h"

namespace standin {

using engine::Application;

Activity::Activity() {
    engine::host().failStart = [this](const std::string& message) { startFailure = message; };
    engine::createApplication();
}

Activity::~Activity() {
    engine::host().failStart = nullptr;
}

void Activity::launch() {
    // A first step of no time runs here, and a failure it reports is kept too. The general message
    // is used only if the book gave none of its own.
    if (Application::instance()->didFinishLaunching())
        engine::Director::instance().step(0);
    else if (!startFailure)
        startFailure = "The book did not start.";
}

void Activity::enterBackground() {
    if (std::exchange(inBackground, true))
        return;
    QORAppActivity::setFMODMixerSuspend();
    Application::instance()->didEnterBackground();
}

void Activity::enterForeground() {
    if (!std::exchange(inBackground, false))
        return;
    QORAppActivity::setFMODMixerResume();
    Application::instance()->willEnterForeground();
}

} // namespace standin
