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

/// How often a banner that has stood its time looks again whether the next one's picture is ready.
constexpr Seconds bannerCheck = 0.1s;

bool isBuiltIn(const QORBannerImageModel& banner) {
    return banner.imageName == QORBannerModel::defaultImageName;
}

/// The book's own picture, loaded as its pages load theirs.
Ref<Texture> builtInPicture() {
    return TextureCache::instance().load(QORBannerModel::defaultImage().getPath());
}

Sprite* bannerSprite(Ref<Texture> picture) {
    Sprite* sprite = picture ? Sprite::fromTexture(std::move(picture)) : create<Sprite>();
    sprite->setAnchor({0, 0});
    sprite->setScale(2.0f);
    sprite->setZ(-1);
    return sprite;
}

} // namespace

// Downloaded pictures are read, judged and decoded in the background, so the built-in banner stands in for the first
// one, and each banner stands until the next one's picture is ready: no frame waits for a picture from outside.
void QORMenu::loadBannerImages() {
    if (!bannerImageButton)
        return;
    currentBanner = QORBannerModel::defaultImage();
    bannerStandsIn = true;
    const Ref<Texture> standIn = builtInPicture();
    bannerFront = bannerSprite(standIn);
    bannerBack = bannerSprite(standIn);
    bannerImageButton->addChild(bannerBack);
    bannerImageButton->addChild(bannerFront);
    nextBanner = bannerManager->nextImage();
    prepareNextBanner();
}

void QORMenu::prepareNextBanner() {
    if (bannerLoading || bannerAheadReady)
        return;
    if (isBuiltIn(nextBanner))
        nextBannerPrepared(builtInPicture());
    else
        bannerLoading = QOROnline::loadStored(nextBanner.getPath(), QOROnline::Absent::Said,
                                              [this](Ref<Texture> picture) { nextBannerPrepared(std::move(picture)); });
}

void QORMenu::nextBannerPrepared(Ref<Texture> picture) {
    bannerLoading.reset();
    if (!picture && !isBuiltIn(nextBanner)) {
        // One that cannot be shown leaves the stored banners, and the built-in banner takes its place whole, picture
        // and link, so that a tap opens what the reader sees.
        bannerManager->leaveOut(nextBanner);
        nextBanner = QORBannerModel::defaultImage();
        picture = builtInPicture();
    }
    bannerAheadReady = true;
    if (picture) {
        bannerBack->setFrame(SpriteFrame::of(std::move(picture)));
        bannerBack->setAnchor({0, 0});
    }
    // Before the rotation has begun, the first one takes the stand-in's place at once.
    if (bannerStandsIn && bannerFront->runningActionCount() == 0)
        takeNextBanner();
}

void QORMenu::changeBannerImage() {
    if (!bannerFront)
        return;
    prepareNextBanner();
    bannerFront->run(sequence(delay(bannerDelay), call([this] { fadeWhenReady(); })));
}

void QORMenu::fadeWhenReady() {
    if (!bannerAheadReady)
        bannerFront->run(sequence(delay(bannerCheck), call([this] { fadeWhenReady(); })));
    else
        bannerFront->run(sequence(fadeOut(bannerFadeDuration), call([this] { onBannerChangeImageFinished(); })));
}

void QORMenu::onBannerChangeImageFinished() {
    takeNextBanner();
    changeBannerImage();
}

void QORMenu::takeNextBanner() {
    const std::string faded = currentBanner.getPath();
    bannerFront->setFrame(bannerBack->frame());
    bannerFront->setOpacity(255);
    currentBanner = nextBanner;
    bannerStandsIn = false;
    bannerAheadReady = false;
    nextBanner = bannerManager->nextImage();
    // The open menu holds the pictures of the banner shown and the next, and no more until the next page.
    TextureCache::instance().forget(faded);
    prepareNextBanner();
}

void QORMenu::dropBannerAhead() {
    bannerLoading.reset();
    // In the middle of a fade, the next banner shows through the front, which stays as it stood.
    if (!bannerFront || bannerFront->opacity() < 255 || !bannerAheadReady)
        return;
    bannerAheadReady = false;
    bannerBack->setFrame(bannerFront->frame());
    TextureCache::instance().forget(nextBanner.getPath());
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
