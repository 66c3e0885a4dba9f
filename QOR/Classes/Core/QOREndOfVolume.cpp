/*
 * Shows the closing page of a volume with its shared text and opens a store link on touch. The
 * text and link are settled on entry, from the root's extension data and the first child's name;
 * namePictures applies the same "0" rule to tell beforehand which text picture the page needs.
 */
#include "Core/QOREndOfVolume.h"

#include "Core/QORAppsLinks.h"
#include "Core/QORManager.h"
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

    // Without children the link stays empty, and a touch opens nothing.
    if (!children().empty())
        storeLink = QORAppsLinks::getLink(children().front()->name());
}

void QOREndOfVolume::namePictures(std::string_view scenePath, const NodeRecord& root,
                                  std::vector<std::string>& pictures) {
    QORTextPage::namePictures(scenePath, root, pictures);
    // Works on the record, before any node exists; empty data names no picture either.
    if (const std::string_view shared = NodeReader::extensionData(root); !shared.empty() && shared != "0")
        pictures.push_back(pathOfSharedText(*QORManager::sharedQORManager()->bookModel, shared));
}

bool QOREndOfVolume::onTouchBegan(Touch& touch) {
    // y grows upwards, so the lower half has the smaller values.
    if (touch.location().y < visibleSize().height / 2 && !storeLink.empty())
        device::openUrl(storeLink);
    return true;
}
