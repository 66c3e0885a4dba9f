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
    nextBanner = bannerManager->nextImage();
    // The two decode side by side.
    decodeBannerAhead({currentBanner.getPath(), nextBanner.getPath()});
    bannerFront = bannerSprite(pictureOf(currentBanner, *bannerManager));
    bannerBack = bannerSprite(pictureOf(nextBanner, *bannerManager));
    bannerAhead.reset();
    bannerImageButton->addChild(bannerBack);
    bannerImageButton->addChild(bannerFront);
}

void QORMenu::changeBannerImage() {
    if (!bannerFront)
        return;
    // Decoded while the banner shown stands, and made a texture just before its fade.
    decodeBannerAhead({nextBanner.getPath()});
    bannerFront->run(sequence(delay(bannerDelay), call([this] { showNextBanner(); }), fadeOut(bannerFadeDuration),
                              call([this] { onBannerChangeImageFinished(); })));
}

void QORMenu::decodeBannerAhead(std::vector<std::string> paths) {
    // One too large to be shown is not decoded at all.
    std::erase_if(paths, [](const std::string& path) { return !QOROnline::isShowableFile(path); });
    bannerAhead.reset();
    bannerAhead.emplace(TextureCache::instance().decodeAhead(paths));
}

void QORMenu::showNextBanner() {
    if (Ref<Texture> picture = pictureOf(nextBanner, *bannerManager))
        bannerBack->setFrame(SpriteFrame::of(std::move(picture)));
    bannerBack->setAnchor({0, 0});
    bannerAhead.reset();
}

void QORMenu::onBannerChangeImageFinished() {
    const std::string faded = currentBanner.getPath();
    bannerFront->setFrame(bannerBack->frame());
    bannerFront->setOpacity(255);
    currentBanner = nextBanner;
    nextBanner = bannerManager->nextImage();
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
