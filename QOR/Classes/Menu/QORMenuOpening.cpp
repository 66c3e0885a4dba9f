// Opening and closing the menu over the page, and the blurred picture of the page.

#include "Core/QORAudioManager.h"
#include "Core/QORManager.h"
#include "Core/QORPage.h"
#include "Core/QORPageControls.h"
#include "Menu/QORMenu.h"
#include "Menu/QORScrollView.h"
#include "Menu/TextureBlur.h"
#include "actions/Actions.h"
#include "files/Settings.h"
#include "loader/SceneLoader.h"
#include "physics/PhysicsWorld.h"
#include "scene/ClippingNode.h"
#include "scene/Director.h"
#include "scene/Screen.h"

using namespace engine;

namespace {

/// Over whatever the page holds.
constexpr int blurOrder = 1 << 20;

Step eased(Step step) {
    return easeInOut(std::move(step), 2);
}

} // namespace

// Null while no page is on show; controlNodesRecursively, takeScreenshot and addBlurSprite each
// test for that.
Node* QORMenu::pageNode() const {
    return manager->currentPage;
}

// Opening

void QORMenu::showMenu() {
    // Between closed and open both flags are false. menuIsClosed turns true again in
    // menuButtonShowAnimationEnded, so a call during either animation, or while the menu is up,
    // does nothing.
    if (!menuIsClosed || !hasScene)
        return;
    pageControls = manager->pageControls;
    // Comes before showMenuMainLogic, which fills the strip and scrolls it by stripHalfWidth, a
    // value set in here.
    loadThumbnailsScrollView("scrollViewPlaceHolderLayout");
    menuIsClosed = false;
    showMenuManagerLogic();
    showMenuAudioLogic();
    showMenuMainLogic();
    menuButtonHideAnimationStart();
    pageControlsHideAnimationStart();
    updateChapterImage(0);
}

// Records where the reader was. The initial values stay as they are, while the selected ones
// follow the choices made in the menu; turnToPageLogic and hideMenuAnimationEnded compare the two
// to decide whether to turn or reload.
void QORMenu::showMenuManagerLogic() {
    manager->setCanSwipe(false);
    manager->setCanTurnPage(false);
    // The thumbnails take memory of their own: the next page is not held decoded beside them.
    dropSceneAhead();
    initialLanguage = selectedLanguage = bookModel->getLanguage();
    initialChapter = selectedChapter = bookModel->getCurrentChapter();
    initialChapterName = selectedChapterName = bookModel->getCurrentChapterName();
    initialPage = selectedPage = bookModel->getCurrentPage();
    selectedLanguageIndex = bookModel->getLanguagePosition(selectedLanguage);
}

// Silences the effects and lowers the music rather than stopping it. hideMenuAnimationEnded undoes
// the pause, the setting and the scheduled update.
void QORMenu::showMenuAudioLogic() {
    audioManager->pauseAllFX();
    settings().set("playingFX", false);
    if (!audioManager->isMusicMuted())
        musicRestoreVolume = audioManager->getMusicVolume() * 0.1f;
    musicTargetVolume = 0.1f;
    scheduleUpdate();
}

void QORMenu::showMenuMainLogic() {
    // Moved up by one screen height here and down by the same height in hideMenuAnimationEnded, so
    // the shifts cancel out over one opening and closing.
    if (selectedThumbnailBackgroundSprite)
        selectedThumbnailBackgroundSprite->setY(selectedThumbnailBackgroundSprite->position().y + visibleSize().height);
    createThumbnails();
    // Pages count from 1 and thumbnails from 0: page 5 is thumbnail 4. It has to follow
    // createThumbnails, which works out the thumbnail width the scroll target depends on.
    selectThumbnailLogic(selectedPage - 1, true);
    updateChapterButtonsVisibility();
    updateLanguageForLabels();
    toggleMusic(false);
    controlNodesRecursively(pageNode(), true);
    controlScenePhysics(true);
    // Follows the pause on purpose: the blur sprite becomes a child of the page, and had it been
    // there already, the pass over the page's nodes would have paused it together with its
    // fade-in.
    createBlur();
}

// First link of the opening chain: the button slides off, then the page holder moves, then
// showMenuAnimationEnded marks the menu open. Without page controls the first link is skipped, so
// the menu still opens.
void QORMenu::menuButtonHideAnimationStart() {
    if (!pageControls) {
        menuButtonHideAnimationEnded();
        return;
    }
    pageControls->menuButton->run(sequence(eased(moveBy(menuButtonHideDuration, -menuButtonOffset)),
                                           call([this] { menuButtonHideAnimationEnded(); })));
}

void QORMenu::pageControlsHideAnimationStart() {
    if (!pageControls)
        return;
    // The two page buttons leave in opposite directions while turning.
    // pageControlsShowAnimationStart applies the reverse offsets and turns them back to 0, which
    // puts them where they started.
    const auto away = [this](Vec2 offset) {
        return together(eased(moveBy(pageControlsHideDuration, offset)),
                        eased(rotateTo(pageControlsHideDuration, pageControlsHideRotation)));
    };
    pageControls->leftButton->run(away(-pageControlsOffset));
    pageControls->rightButton->run(away(pageControlsOffset));
}

void QORMenu::menuButtonHideAnimationEnded() {
    showMenuAnimationStart();
}

void QORMenu::showMenuAnimationStart() {
    pageHolder->run(
        sequence(eased(moveBy(showMenuDuration, showMenuOffset)), call([this] { showMenuAnimationEnded(); })));
}

void QORMenu::showMenuAnimationEnded() {
    // A banner that is already running an action is left to finish it.
    if (bannerFront && bannerFront->runningActionCount() == 0)
        changeBannerImage();
    // From here on hideMenu is accepted; a tap during the opening animations has no effect.
    menuIsOpen = true;
}

// Closing

void QORMenu::hideMenu() {
    if (!menuIsOpen)
        return;
    // Cleared first, so that a second tap during the closing animation cannot start another one.
    menuIsOpen = false;
    hideMenuAudioLogic();
    hideMenuMainLogic();
    hideMenuAnimationStart();
}

void QORMenu::hideMenuAudioLogic() {
    // Changes just the target. The update scheduled in showMenuAudioLogic stays in force until
    // hideMenuAnimationEnded, which leaves the closing slide for the volume to rise.
    musicTargetVolume = 1.0f;
}

void QORMenu::hideMenuMainLogic() {
    if (blurSprite)
        blurSprite->run(fadeOut(hideMenuDuration));
    if (bannerFront)
        bannerFront->stopAllActions();
    dropBannerAhead();
    // The model gets the new language before the page is turned or reloaded, so whatever is loaded
    // afterwards can use it.
    if (selectedLanguage != initialLanguage)
        bookModel->setLanguage(selectedLanguage);
}

void QORMenu::hideMenuAnimationStart() {
    // An absolute move, unlike the relative one that opened the menu, so the holder ends exactly
    // at pageHolderPosition.
    pageHolder->run(
        sequence(eased(moveTo(hideMenuDuration, pageHolderPosition)), call([this] { hideMenuAnimationEnded(); })));
}

void QORMenu::hideMenuAnimationEnded() {
    if (thumbnailsScrollView)
        thumbnailsScrollView->removeFromParent();
    thumbnailsScrollView = nullptr;
    audioManager->resumeAllFX();
    settings().set("playingFX", true);
    unscheduleUpdate();
    menuButtonShowAnimationStart();
    pageControlsShowAnimationStart();
    turnToPageLogic();
    // After the turn, so that of the two scenes this one is shown, with the text in the new language.
    if (selectedLanguage != initialLanguage)
        manager->forcePageReload();
    if (selectedThumbnailBackgroundSprite)
        selectedThumbnailBackgroundSprite->setY(selectedThumbnailBackgroundSprite->position().y - visibleSize().height);
    // Called through a copy, so the function stays alive even if the listener replaces or clears
    // the member while it runs.
    if (const Listener listener = hideMenuAnimationEndedListener)
        listener();
}

void QORMenu::turnToPageLogic() {
    // Same chapter and page: the page under the menu stays, so its nodes and physics are set going
    // again. Otherwise it is about to be replaced and is left paused.
    if (selectedChapter == initialChapter && selectedPage == initialPage) {
        controlNodesRecursively(pageNode(), false);
        controlScenePhysics(false);
        return;
    }
    // The chapter decides first, and the page counts just within one chapter. From chapter 2, page
    // 5 to chapter 3, page 1 is forward although the page number falls; to chapter 1, page 9 it is
    // back.
    const bool backwards =
        selectedChapter < initialChapter || (selectedChapter == initialChapter && selectedPage < initialPage);
    manager->turnToPage(selectedPage, selectedChapter, backwards ? TurnDirection::Back : TurnDirection::Forward);
    if (Scene* running = Director::instance().runningScene())
        if (Node* menu = running->find("menuScene"))
            menu->removeFromParent();
}

void QORMenu::menuButtonShowAnimationStart() {
    if (!pageControls) {
        menuButtonShowAnimationEnded();
        return;
    }
    pageControls->menuButton->run(
        sequence(eased(moveBy(hideMenuDuration, menuButtonOffset)), call([this] { menuButtonShowAnimationEnded(); })));
}

void QORMenu::pageControlsShowAnimationStart() {
    if (!pageControls)
        return;
    const auto back = [this](Vec2 offset) {
        return together(eased(moveBy(pageControlsShowDuration, offset)), eased(rotateTo(pageControlsShowDuration, 0)));
    };
    pageControls->leftButton->run(back(pageControlsOffset));
    pageControls->rightButton->run(back(-pageControlsOffset));
}

// Last step of closing. Swiping and turning are allowed again, and the next page is decoded ahead
// once more after dropSceneAhead gave it up on opening. The blur sprite goes here, once its
// fade-out has been started in hideMenuMainLogic.
void QORMenu::menuButtonShowAnimationEnded() {
    menuIsClosed = true;
    manager->setCanSwipe(true);
    manager->setCanTurnPage(true);
    manager->decodeNextPageAhead();
    if (blurSprite)
        blurSprite->removeFromParent();
    blurSprite = nullptr;
    pageControls = nullptr;
}

// The page under the menu

void QORMenu::controlNodesRecursively(Node* node, bool pause) {
    if (!node)
        return;
    // A stencil is no child, but it may well move.
    if (auto* clipping = dynamic_cast<ClippingNode*>(node))
        controlNodesRecursively(clipping->stencil(), pause);
    node->setPaused(pause);
    for (Node* child : node->children())
        controlNodesRecursively(child, pause);
}

// Speed 0 halts the simulation and 1 is normal speed. Scenes without physics fail the cast and are
// left alone.
void QORMenu::controlScenePhysics(bool pause) {
    if (auto* scene = dynamic_cast<PhysicsScene*>(manager->getCurrentScene()))
        scene->world().setSpeed(pause ? 0 : 1);
}

void QORMenu::updateFadeMusic(float dt) {
    // At volume 0 no fade is started, so music that is silent is not brought back by the target
    // volume.
    if (audioManager->getMusicVolume() > 0)
        audioManager->fadeMusicToVolumeWithDuration(musicTargetVolume, musicFadeDuration);
    audioManager->update(dt);
}

// The blurred picture

void QORMenu::createBlur() {
    takeScreenshot();
    processScreenshot();
    makeBlurFromScreenshot();
    normalizeBlurSprite();
    addBlurSprite();
}

void QORMenu::takeScreenshot() {
    const Size visible = visibleSize();
    // Rounded down, because a render target has whole pixels.
    screenshot =
        makeRef<RenderTexture>(Size{std::floor(visible.width), std::floor(visible.height)}, screenshotPixelFormat);
    if (Node* page = pageNode())
        screenshot->capture(*page);
}

void QORMenu::processScreenshot() {
    Sprite* picture = screenshot->sprite();
    // Shrunk with its anchor and position at the origin, so that it fills the smaller target from
    // the corner. With a divisor of 4, for instance, a width of 1024 becomes 256, and
    // normalizeBlurSprite scales it up by 4 to cover 1024 again.
    picture->setScale(1 / screenshotDivisor);
    picture->setAnchor({0, 0});
    picture->setPosition({0, 0});
    const Size visible = visibleSize();
    reducedScreenshot = makeRef<RenderTexture>(
        Size{std::floor(visible.width / screenshotDivisor), std::floor(visible.height / screenshotDivisor)},
        screenshotPixelFormat);
    reducedScreenshot->capture(*picture);
}

void QORMenu::makeBlurFromScreenshot() {
    RenderTexture* blurred = TextureBlur::create(reducedScreenshot->texture(), TextureBlur::maxRadius, 1);
    // May be null when no blur could be made; the later steps then return early and the menu opens
    // without the picture.
    blurSprite = blurred ? Sprite::fromTexture(blurred->texture()) : nullptr;
    // Only the picture is kept.
    screenshot = nullptr;
    reducedScreenshot = nullptr;
}

void QORMenu::normalizeBlurSprite() {
    if (!blurSprite)
        return;
    blurSprite->setScale(screenshotDivisor);
    blurSprite->setName("blurImage");
    blurSprite->setPosition(visibleSize().center());
    // Starts invisible, for the fade-in that addBlurSprite runs as long as the page holder's
    // slide.
    blurSprite->setOpacity(0);
}

void QORMenu::addBlurSprite() {
    Node* page = pageNode();
    if (!blurSprite || !page)
        return;
    page->addChild(blurSprite, blurOrder);
    blurSprite->run(fadeIn(showMenuDuration));
}
