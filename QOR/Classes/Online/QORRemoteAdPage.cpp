/*
 * Loads the slot's ad on entering, swaps it in for the placeholder and turns taps into links. Two
 * flags and a counter decide what is a tap: a swipe clears tapArmed, an opened link clears
 * firstTouch, and lift restores them as fingers leave. Taps count only once adImage is set.
 */
#include "Online/QORRemoteAdPage.h"

#include "Core/QORSwipe.h"
#include "Online/QOROnline.h"
#include "Online/QORRemoteAdsManager.h"
#include "base/Log.h"
#include "device/Device.h"
#include "scene/Screen.h"
#include "scene/Sprite.h"

using namespace engine;

bool QORRemoteAdPage::init() {
    if (!QORPage::init())
        return false;
    listen({.began = [this](Touch& touch) { return onTouchBegan(touch); },
            .moved = [this](Touch& touch) { onTouchMoved(touch); },
            .ended = [this](Touch& touch) { onTouchEnded(touch); },
            // Counts as lifted, without a tap, so that the next touch can open a link again.
            .cancelled = [this](Touch&) { lift(); }});
    return true;
}

void QORRemoteAdPage::onEnter() {
    QORPage::onEnter();
    slot = extensionData();
    // An ad not downloaded yet is no failure: its slot keeps the placeholder, quietly.
    if (const std::string path = QORRemoteAdsManager::getInstance()->getImagePathForSlot(slot);
        !path.empty() && !adImage)
        adLoading = QOROnline::loadStored(path, QOROnline::Absent::Quiet, [this, path](Ref<Texture> picture) {
            // A refused one is deleted, so that it is not judged and refused again at every start.
            if (!picture && QOROnline::wasRefused(path))
                QORRemoteAdsManager::getInstance()->leaveOut(slot);
            showAd(std::move(picture));
        });
    tapArmed = true;
    firstTouch = true;
    touchesDown = 0;
    QORSwipe::sharedQORSwipe()->setOnSwipeDetected([this] { tapArmed = false; });
}

void QORRemoteAdPage::onExit() {
    // Dropping the subscription keeps the callback, which holds a plain this, from running after
    // the page has left.
    adLoading.reset();
    QORPage::onExit();
}

void QORRemoteAdPage::showAd(Ref<Texture> picture) {
    adLoading.reset();
    // Without a picture the placeholder stays and adImage stays null, so taps open nothing.
    if (!picture)
        return;
    if (Node* placeholder = find("background"))
        placeholder->removeFromParent();
    adImage = Sprite::fromTexture(std::move(picture));
    adImage->setScale(manager->isIpad() ? 1.6f : 1.0f);
    adImage->setAnchor({0.5f, 0.5f});
    const Size visible = visibleSize();
    adImage->setPosition({visible.width / 2, visible.height / 2});
    addChild(adImage);
}

bool QORRemoteAdPage::onTouchBegan(Touch&) {
    if (touchesDown == 0)
        firstTouch = true;
    ++touchesDown;
    return true;
}

void QORRemoteAdPage::onTouchEnded(Touch& touch) {
    // With two fingers down, the first to lift opens the link and clears firstTouch; the second
    // finds it cleared and opens nothing, and lift sets it again at zero touches.
    if (firstTouch && tapArmed && adImage) {
        firstTouch = false;
        quadrant = quadrantOf(touch.location());
        const std::string link = QORRemoteAdsManager::getInstance()->getLinksForSlotAndTap(slot, quadrant);
        log("{}", link);
        device::openUrl(link);
    }
    lift();
}

void QORRemoteAdPage::lift() {
    tapArmed = true;
    // A finger held since before onEnter reset the count would otherwise take it below zero.
    touchesDown = std::max(touchesDown - 1, 0);
    if (touchesDown == 0)
        firstTouch = true;
}

int QORRemoteAdPage::quadrantOf(Vec2 location) {
    const Size visible = visibleSize();
    const bool right = location.x > visible.width / 2;
    const bool top = location.y > visible.height / 2;
    // On a 1000 x 600 screen, (700, 400) gives 1 and the exact middle, (500, 300), gives 3.
    return right ? (top ? 1 : 2) : (top ? 0 : 3);
}
