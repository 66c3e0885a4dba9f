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
    Node* placeholder = find("PH");
    // Without its picture the page still shows, and closes.
    const std::string path = campaignManager->getImagePath();
    if (Sprite* image = QOROnline::isShowableFile(path) ? Sprite::fromOptionalFile(path) : nullptr;
        image && placeholder) {
        image->setScale(2.0f);
        if (!bookManager->isIpad())
            image->setAnchor({0.5f, 1.0f});
        placeholder->addChild(image);
    }
    if (auto* close = find<Widget>("closeButton"))
        close->setTouchCallback([this](Widget&, TouchPhase phase) {
            if (phase != TouchPhase::Began)
                return;
            firstTouch = false;
            bookManager->startupPage();
        });
}

bool QORAdPage::onTouchBegan(Touch&) {
    if (firstTouch) {
        firstTouch = false;
        device::openUrl(campaignManager->getLink());
    } else
        bookManager->startupPage();
    return true;
}
