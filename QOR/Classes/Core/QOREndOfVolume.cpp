#include "Core/QOREndOfVolume.h"

#include "Core/QORAppsLinks.h"
#include "device/Device.h"
#include "scene/Screen.h"

using namespace engine;

bool QOREndOfVolume::init() {
    listen({.began = [this](Touch& touch) { return onTouchBegan(touch); }});
    return QORTextPage::init();
}

void QOREndOfVolume::onEnter() {
    QORTextPage::onEnter();
    if (extensionData() == "0")
        removeText();
    else
        renderText(nullptr, visibleSize().center(), extensionData(), 255);

    if (!children().empty())
        storeLink = QORAppsLinks::getLink(children().front()->name());
}

std::string QOREndOfVolume::sharedTextShown() const {
    return extensionData() == "0" ? std::string() : extensionData();
}

bool QOREndOfVolume::onTouchBegan(Touch& touch) {
    if (touch.location().y < visibleSize().height / 2 && !storeLink.empty())
        device::openUrl(storeLink);
    return true;
}
