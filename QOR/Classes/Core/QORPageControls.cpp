/*
 * Puts the arrows and the menu button over a page and passes touches on. The buttons ask the
 * current page for a turn or the menu, while the layer's own touches go to the shared swipe
 * detector as long as swiping is allowed. Both ways end in the page's virtual methods, so a page's
 * overrides apply to either.
 */
#include "Core/QORPageControls.h"

#include "Core/QORButtonsScene.h"
#include "Core/QORPage.h"
#include "Core/QORSwipe.h"
#include "ui/Button.h"

using namespace engine;

namespace {

using PageRequest = void (QORPage::*)();

QORManager& manager() {
    return *QORManager::sharedQORManager();
}

QORSwipe& swipe() {
    return *QORSwipe::sharedQORSwipe();
}

// The page is looked up at the moment of the touch, not when the button is made. The pointer names
// a virtual method, so the call reaches the page's override; without a page nothing happens.
void ask(PageRequest request) {
    if (QORPage* page = manager().currentPage)
        (page->*request)();
}

/// An arrow shows only while it is pressed. Its press already has the page that way decoding, for the turn that
/// its release asks for.
Button* makeArrow(Button* button, PageRequest turn, TurnDirection direction) {
    button->setTouchCallback([turn, direction](Widget& arrow, TouchPhase phase) {
        // Moving the finger leaves the arrow as it is; any phase other than Began and Moved hides
        // it again.
        if (phase != TouchPhase::Moved)
            arrow.setOpacity(phase == TouchPhase::Began ? 255 : 0);
        if (phase == TouchPhase::Began)
            manager().readerTurnsTowards(direction);
        if (phase == TouchPhase::Ended)
            ask(turn);
    });
    return button;
}

Button* makeMenuButton(Button* button) {
    button->setTouchCallback([](Widget&, TouchPhase phase) {
        if (phase == TouchPhase::Ended)
            ask(&QORPage::showMenu);
    });
    return button;
}

} // namespace

bool QORPageControls::init() {
    // With swiping off the touch is still accepted, but the detector does not hear of it.
    listen({.began = [this](Touch& touch) { return !canSwipe || swipe().onTouchBegan(touch); },
            .moved = std::bind_front(&QORPageControls::onTouchMoved, this),
            .ended = std::bind_front(&QORPageControls::onTouchEnded, this),
            .cancelled = [](Touch& touch) { swipe().onTouchCancelled(touch); }});
    createButtons();
    return true;
}

void QORPageControls::onTouchMoved(Touch& touch) {
    if (canSwipe)
        swipe().onTouchMoved(touch);
}

void QORPageControls::onTouchEnded(Touch& touch) {
    // Swiping may have been switched off while the finger was down. Cancelling then makes the
    // detector let go of the touch without judging it as a swipe.
    if (canSwipe)
        swipe().onTouchEnded(touch);
    else
        swipe().onTouchCancelled(touch);
}

void QORPageControls::createButtons() {
    // Comes before the load, so that the loader knows the reader when it meets this class in the
    // file.
    registerReaders<QORButtonsSceneReader>();
    Node* buttons = loadScene("QOR/ui/buttons/buttons_" + manager().bookModel->getDevice() + ".csb");
    // An empty scene stands in when the device's file does not load; the buttons asked for below
    // are then blanks.
    if (!buttons)
        buttons = create<QORButtonsScene>();

    rightButton = makeArrow(buttons->require<Button>("rightButton"), &QORPage::turnForwardPage, TurnDirection::Forward);
    leftButton = makeArrow(buttons->require<Button>("leftButton"), &QORPage::turnBackPage, TurnDirection::Back);
    menuButton = makeMenuButton(buttons->require<Button>("menuButton"));
    addChild(buttons);
    setName("buttons");
}

void QORPageControls::resetSwipe() {
    swipe().resetMultiplierSwipe();
}

void QORPageControls::setIPhoneSwipe(float factor) {
    if (!manager().isIpad())
        swipe().setMultiplierSwipe(factor);
}

void QORPageControls::setIPadSwipe(float factor) {
    if (manager().isIpad())
        swipe().setMultiplierSwipe(factor);
}
