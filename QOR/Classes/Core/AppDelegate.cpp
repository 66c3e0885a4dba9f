/*
 * Starts the application in a fixed order: shared state, design resolution, file search, first
 * scene, then the plugins. Later it stops the frame loop and the analytics session in the
 * background, and starts both again on return.
 */
#include "Core/AppDelegate.h"

#include "Core/QORConstants.h"
#include "Core/QORDevice.h"
#include "Core/QORManager.h"
#include "Core/QORNativeUtils.h"
#include "Core/SpineIntro.h"
#include "Online/QORLoggingManager.h"
#include "Online/QORPushNotificationListener.h"
#include "base/Log.h"
#include "device/Plugins.h"
#include "files/FileSystem.h"
#include "files/Settings.h"
#include "scene/Director.h"
#include "scene/Screen.h"

using namespace engine;

void engine::createApplication() {
    log("main: creating the application");
    // Registers itself, in place of one that an earlier start of this process left.
    delete Application::instance();
    new AppDelegate;
}

// A height equal to a bound gets the larger variant: 480 gives 1x, 481 gives 2x, 1137 gives 3x and
// 2047 gives 4x.
std::string_view AppDelegate::resolutionFolder(float frameHeight) {
    if (frameHeight < 481)
        return "resources-1x";
    if (frameHeight < 1137)
        return "resources-2x";
    return frameHeight < 2047 ? "resources-3x" : "resources-4x";
}

bool AppDelegate::didFinishLaunching() {
    // Comes first, so that nothing set up below meets state from an earlier start in the same
    // process.
    QORManager::startAfresh();
    Screen& screen = Screen::instance();
    // ShowAll keeps the whole design in view, with bars where the proportions differ; FixedWidth
    // keeps the design's width and lets the visible height vary.
    if (QORDevice::getCurrentDevice() == "ipad")
        screen.setDesignResolution(QORConstants::tabletDesign, Screen::Policy::ShowAll);
    else
        screen.setDesignResolution(QORConstants::phoneDesign, Screen::Policy::FixedWidth);
    Director::instance().setFrameInterval(Seconds(1.0f / 60));

    const std::string expansion = settings().value("MountedPath").asString();
    files::addSearchPath("res");
    files::addSearchPath(expansion);
    files::addSearchPath(expansion + "/res");
    files::addSearchPath("file:///android_asset");
    // The paths and this folder must be set before the scene is created, since files it loads are
    // looked up through them.
    files::setResolutionFolder(resolutionFolder(screen.frameSize().height));

    Director::instance().replaceScene(SpineIntro::createScene());
    initPlugins();
    log("ID: {}", QORNativeUtils::getIdDevice());
    return true;
}

// The push service is set up before its alerts, listener and tag are.
void AppDelegate::initPlugins() {
    social::setUp();
    analytics::setUp();
    push::setUp();
    push::setInAppAlerts(false);
    push::setListener(QORPushNotificationListener::getInstance());
    push::sendTag("inappuser", "yes");
}

// Sound is not handled here: the activity silences it through QORAppActivity.
void AppDelegate::didEnterBackground() {
    Director::instance().stopLoop();
    analytics::endSession();
    QORLoggingManager::getInstance()->enterBackground();
}

void AppDelegate::willEnterForeground() {
    Director::instance().startLoop();
    analytics::startSession();
    QORPushNotificationListener::getInstance()->notifyApplicationWillEnterForeground();
}
