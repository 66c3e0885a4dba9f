// The rotating banner, and the labels that share the book or write to its makers.

#include "Core/QORConstants.h"
#include "Menu/QORMenu.h"
#include "Online/QORBannerManager.h"
#include "Online/QOREmail.h"
#include "Online/QOROnline.h"
#include "actions/Actions.h"
#include "base/Log.h"
#include "device/Device.h"
#include "render/TextureCache.h"

using namespace engine;

namespace {

/// The banner's picture. One that cannot be shown leaves the stored banners, and the built-in banner takes its place
/// whole, picture and link, so that a tap opens what the reader sees.
Ref<Texture> pictureOf(QORBannerImageModel& banner, QORBannerManager& manager) {
    if (QOROnline::isShowableFile(banner.getPath()))
        if (Ref<Texture> picture = TextureCache::instance().load(banner.getPath()))
            return picture;
    if (banner.imageName == QORBannerModel::defaultImageName)
        return nullptr;
    manager.leaveOut(banner);
    banner = QORBannerModel::defaultImage();
    return TextureCache::instance().load(banner.getPath());
}

Sprite* bannerSprite(Ref<Texture> picture) {
    Sprite* sprite = picture ? Sprite::fromTexture(std::move(picture)) : create<Sprite>();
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
    bannerFront = bannerSprite(pictureOf(currentBanner, *bannerManager));
    nextBanner = bannerManager->nextImage();
    bannerBack = bannerSprite(pictureOf(nextBanner, *bannerManager));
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
    const std::string faded = currentBanner.getPath();
    bannerFront->setFrame(bannerBack->frame());
    bannerFront->setOpacity(255);
    currentBanner = nextBanner;
    nextBanner = bannerManager->nextImage();
    if (Ref<Texture> picture = pictureOf(nextBanner, *bannerManager))
        bannerBack->setFrame(SpriteFrame::of(std::move(picture)));
    bannerBack->setAnchor({0, 0});
    // The open menu holds the pictures of the banner shown and the next, and no more until the next page.
    TextureCache::instance().forget(faded);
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
