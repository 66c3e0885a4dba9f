/*
 * Shows the campaign's picture and waits for the reader to go on to the book. Entering the page
 * looks up the managers and starts the loading, whose callback fills the placeholder, and leaving
 * it ends the loading. The page's own touches and the close button share `firstTouch`, which
 * decides whether a touch still opens the link.
 */
#include "Online/QORAdPage.h"

#include "Core/QORManager.h"
#include "Online/QORInAppCampaignManager.h"
#include "Online/QOROnline.h"
#include "device/Device.h"
#include "scene/Sprite.h"
#include "ui/Button.h"

using namespace engine;

bool QORAdPage::init() {
    listen({.began = [this](Touch& touch) { return onTouchBegan(touch); }});
    return true;
}

void QORAdPage::onEnter() {
    Node::onEnter();
    bookManager = QORManager::sharedQORManager();
    campaignManager = QORInAppCampaignManager::getInstance();
    // Without its picture the page still shows, and closes.
    if (find("PH"))
        pictureLoading = QOROnline::loadStored(campaignManager->getImagePath(), QOROnline::Absent::Quiet,
                                               [this](Ref<Texture> picture) { showPicture(std::move(picture)); });
    if (auto* close = find<Widget>("closeButton"))
        close->setTouchCallback([this](Widget&, TouchPhase phase) {
            if (phase != TouchPhase::Began)
                return;
            // Spent here too, so that a touch on the page after the button goes on to the book and
            // not to the link.
            firstTouch = false;
            bookManager->startupPage();
        });
}

void QORAdPage::onExit() {
    // The callback captures this page, so the wait for the picture ends with the page's time on
    // stage.
    pictureLoading.reset();
    Node::onExit();
}

void QORAdPage::showPicture(Ref<Texture> picture) {
    pictureLoading.reset();
    Node* placeholder = find("PH");
    if (!picture || !placeholder)
        return;
    Sprite* image = Sprite::fromTexture(std::move(picture));
    image->setScale(2.0f);
    if (!bookManager->isIpad())
        image->setAnchor({0.5f, 1.0f});
    placeholder->addChild(image);
}

bool QORAdPage::onTouchBegan(Touch&) {
    if (firstTouch) {
        firstTouch = false;
        device::openUrl(campaignManager->getLink());
    } else
        bookManager->startupPage();
    return true;
}
