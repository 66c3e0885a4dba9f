#include "Core/QORPage.h"

#include "Core/QORFlashlight.h"
#include "Core/QORSwipe.h"

bool QORPage::init() {
    return true;
}

void QORPage::onEnter() {
    Node::onEnter();

    manager->setCanSwipe(true);
    manager->resetSwipe();
    manager->setCanTurnPage(true);
    manager->resetTransition();
    manager->stopAll = false;
}

void QORPage::onExitTransitionStarted() {
    Node::onExitTransitionStarted();
    QORSwipe::sharedQORSwipe()->resetProperties();
}

void QORPage::update(float) {}

void QORPage::showMenu() {
    manager->showMenu();
    turnFlashOff();
}

bool QORPage::turn(TurnDirection direction) {
    turnFlashOff();
    manager->setComingFromLeftPage(direction == TurnDirection::Forward);
    manager->setComingFromRightPage(direction == TurnDirection::Back);
    return manager->turn(direction);
}

void QORPage::turnFlashOff() {
    QORFlashlight::switchFlash(false);
}
