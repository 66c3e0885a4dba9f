/*
 * Readies the shared managers for each page. Building a page stops the sound effects, its entry
 * allows turning and swiping again, and its exit clears the swipe detector. A turn goes to the
 * book manager, which then refuses others until the next page enters.
 */
#include "Core/QORPage.h"

#include "Core/QORAudioManager.h"
#include "Core/QORFlashlight.h"
#include "Core/QORSwipe.h"

bool QORPage::init() {
    manager->audioManager->stopAllFX();
    return true;
}

void QORPage::onEnter() {
    Node::onEnter();

    manager->setCanSwipe(true);
    manager->resetSwipe();
    manager->setCanTurnPage(true);
    manager->resetTransition();
    manager->stopAll = false;

    QORAudioManager& audio = *manager->audioManager;
    audio.resetFadeMusicValues();
    // Music left below full volume, as by a fade-out, rises again; muted music is left alone.
    if (!audio.isMusicMuted() && audio.getMusicVolume() != 1)
        audio.fadeInMusicWithDuration(1s);
    // The next page's entry replaces the listener before this page is destroyed.
    audio.setOnFadeMusicEndEventListener([this] { fadeMusicDidEnd(); });
}

void QORPage::onExitTransitionStarted() {
    Node::onExitTransitionStarted();
    QORSwipe::sharedQORSwipe()->resetProperties();
}

void QORPage::update(float dt) {
    manager->audioManager->update(dt);
}

void QORPage::showMenu() {
    manager->showMenu();
    turnFlashOff();
}

bool QORPage::turn(TurnDirection direction) {
    turnFlashOff();
    // Set before the turn, because manager->turn builds the next page within the call.
    manager->setComingFromLeftPage(direction == TurnDirection::Forward);
    manager->setComingFromRightPage(direction == TurnDirection::Back);
    return manager->turn(direction);
}

void QORPage::turnFlashOff() {
    QORFlashlight::switchFlash(false);
}
