// The rotating banner, and the labels that share the book or write to its makers.

#include "Core/QORConstants.h"
#include "Menu/QORMenu.h"
#include "Online/QORBannerManager.h"
#include "Online/QOREmail.h"
#include "Online/QOROnline.h"
#include "actions/Actions.h"
#include "base/Log.h"
#include "device/Device.h"

using namespace engine;

namespace {

/// The banner's picture, or the built-in one in place of a downloaded one too large to be shown.
std::string pictureOf(const QORBannerImageModel& banner) {
    return QOROnline::isShowableFile(banner.getPath()) ? banner.getPath()
                                                       : std::string(QORBannerModel::defaultImagePath);
}

/// A downloaded picture that does not load gives way to the built-in one.
Sprite* bannerSprite(const QORBannerImageModel& banner) {
    Sprite* sprite = Sprite::fromFile(pictureOf(banner));
    if (!sprite)
        sprite = Sprite::fromFile(QORBannerModel::defaultImagePath);
    if (!sprite)
        sprite = create<Sprite>();
    sprite->setAnchor({0, 0});
    sprite->setScale(2.0f);
    sprite->setZ(-1);
    return sprite;
}

} // namespace

void QORMenu::loadBannerImages() {
    if (!bannerImageButton)
        return;
    currentBanner = bannerManager->nextImage();
    bannerFront = bannerSprite(currentBanner);
    nextBanner = bannerManager->nextImage();
    bannerBack = bannerSprite(nextBanner);
    bannerImageButton->addChild(bannerBack);
    bannerImageButton->addChild(bannerFront);
}

void QORMenu::changeBannerImage() {
    if (!bannerFront)
        return;
    bannerFront->run(
        sequence(delay(bannerDelay), fadeOut(bannerFadeDuration), call([this] { onBannerChangeImageFinished(); })));
}

void QORMenu::onBannerChangeImageFinished() {
    bannerFront->setFrame(bannerBack->frame());
    bannerFront->setOpacity(255);
    currentBanner = nextBanner;
    nextBanner = bannerManager->nextImage();
    if (!bannerBack->setFile(pictureOf(nextBanner)))
        bannerBack->setFile(QORBannerModel::defaultImagePath);
    bannerBack->setAnchor({0, 0});
    changeBannerImage();
}

void QORMenu::setBannerImageButtonTouch() {
    device::openUrl(currentBanner.getLink());
}

void QORMenu::setShareLabelTouch() {
    QOREmail::sendSocialShareEmail();
}

void QORMenu::setContactLabelTouch() {
    QOREmail::sendEmailTo(QORConstants::supportAddress);
}
