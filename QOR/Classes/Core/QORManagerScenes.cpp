// The book manager's work on scenes: building a page's scene, and the ways from one page to another.

#include "Core/Blackout.h"
#include "Core/QORAudioManager.h"
#include "Core/QORManager.h"
#include "Core/QORPage.h"
#include "Core/QORPageControls.h"
#include "Menu/QORMenu.h"
#include "Online/QORPushNotificationListener.h"
#include "actions/Actions.h"
#include "base/Log.h"
#include "device/Device.h"
#include "files/FileSystem.h"
#include "loader/SceneLoader.h"
#include "physics/PhysicsWorld.h"
#include "scene/Director.h"
#include "scene/Screen.h"
#include "scene/Transitions.h"
#include "ui/Placement.h"

using namespace engine;

namespace {

// Null both when the file does not load and when its root is some other kind of node; only the
// second case is logged here.
QORPage* loadPage(const std::string& path) {
    Node* root = loadScene(path);
    auto* page = dynamic_cast<QORPage*>(root);
    if (root && !page)
        log("The root of {} is not a page", path);
    return page;
}

Ref<Transition> pageTurn(Seconds duration, TurnDirection direction) {
    using transitions::Turn;
    return transitions::pageTurn(duration, direction == TurnDirection::Forward ? Turn::Forward : Turn::Back);
}

void show(Scene* scene, Ref<Transition> transition) {
    Director::instance().replaceScene(scene, std::move(transition));
}

} // namespace

// Device and chapter each appear twice, as a folder and in the file name: device "ipad", chapter
// "intro" and page "3" give QOR/escenas/ipad/intro/intro_p3_ipad.csb. The page is text, so an
// extra scene's name fits in its place.
std::string QORManager::pathForScene(std::string_view page) const {
    return fmt::format("QOR/escenas/{0}/{1}/{1}_p{2}_{0}.csb", bookModel->getDevice(),
                       bookModel->getCurrentChapterName(), page);
}

// Chapters count from 1 here, while nameOfChapter takes an index from 0. The pattern must stay
// equal to the one above, because positionOfScene compares the two results as text.
std::string QORManager::pathForScene(int chapter, int page) const {
    return fmt::format("QOR/escenas/{0}/{1}/{1}_p{2}_{0}.csb", bookModel->getDevice(),
                       bookModel->nameOfChapter(chapter - 1), page);
}

std::string QORManager::pathForSceneOfPage() const {
    return pathForScene(std::to_string(bookModel->getCurrentPage()));
}

std::string QORManager::pathForFallbackScene() const {
    return isIpad() ? "QOR/escenas/NotFoundPage.csb" : "QOR/escenas/QORiPhoneNotFound.csb";
}

void QORManager::reportMissingFallback() const {
    device::failStart("The fallback page is missing or damaged: " + pathForFallbackScene());
}

// Builds the scene of a page and makes it current before anything shows it. When the fallback
// fails too, the result is null, and currentScene, currentPage and pageControls keep their former
// values. The arrows and the music follow the reading position and not the path, so callers that
// change pages move the position first.
Scene* QORManager::loadSceneNamed(const std::string& path) {
    QORPage* page = loadPage(path);
    if (!page)
        page = loadPage(pathForFallbackScene());
    if (!page) {
        reportMissingFallback();
        return nullptr;
    }
    page->setSize(visibleSize());
    layOut(*page);

    // The extension data of the page's root decides whether the scene gets a physics world; any
    // value but "physics" gives a plain scene.
    currentScene = page->extensionData() == "physics" ? create<PhysicsScene>() : create<Scene>();
    // From here on isLeaving() is true for the former page, even while that page is still on show.
    currentPage = page;
    currentScene->addChild(page);
    pageControls = create<QORPageControls>();
    pageControls->setName("page-controls");
    currentScene->addChild(pageControls);
    // The one menu moves from scene to scene, above the page and its controls.
    QORMenuScene* menu = QORMenuScene::sharedQORMenuScene();
    menu->removeFromParent();
    currentScene->addChild(menu);

    // The exchange clears the flag, so only the first scene built gets the cover. It stays for 0.5
    // s, fades for 4 s and removes itself after 4.5 s.
    if (std::exchange(isFirstLoad, false))
        if (Node* cover = addBlackout(*currentScene))
            cover->run(sequence(delay(0.5s), fadeOut(4s), removeSelf()));

    shouldShowPageControls();
    if (!keepsMusic)
        cueMusic();
    return currentScene;
}

// Hides the arrow that would lead out of the book. Nothing here shows an arrow again; each scene
// that is built brings its own controls.
void QORManager::shouldShowPageControls() {
    if (!pageControls)
        return;
    if (bookModel->isOnFirstPage())
        pageControls->leftButton->setVisible(false);
    else if (bookModel->isOnLastPage())
        pageControls->rightButton->setVisible(false);
}

// Takes the music from the reading position. The track parameter is set after the load, and an
// empty track name means that there is none to set.
void QORManager::cueMusic() {
    audioManager->loadAndPlayMusic(bookModel->getCurrentAudio());
    if (!bookModel->getCurrentTrackName().empty())
        audioManager->setParameter(bookModel->getCurrentTrackName(), bookModel->getCurrentTrackNumber());
}

// Every field but the page turn time goes back to its default. QORPage::onEnter calls this, so
// what a page chooses does not outlast the next page's entry.
void QORManager::resetTransition() {
    next = {.pageTurnTime = pageTurnTime()};
}

// The choices have a fixed rank: a cross-fade wins over a fade, and a fade over a slide. With none
// of them set the page turns, which is the only branch that plays the turning sound.
void QORManager::showWithChosenTransition(const std::string& path, TurnDirection direction) {
    using transitions::From;
    Scene* scene = loadSceneNamed(path);
    if (next.crossFades) {
        show(scene, transitions::crossFade(next.crossFadeTime));
    } else if (next.fades) {
        show(scene, transitions::fade(next.fadeTime, next.fadeColor));
    } else if (next.slidesIn) {
        show(scene,
             transitions::slideIn(next.slideInTime, direction == TurnDirection::Forward ? From::Right : From::Left));
    } else {
        show(scene, pageTurn(pageTurnTime(), direction));
        audioManager->playTurnPageFX(direction);
    }
}

void QORManager::loadScene(TurnDirection direction) {
    showWithChosenTransition(pathForSceneOfPage(), direction);
}

// The name replaces the page number in a path of the current chapter. The reading position does
// not move, so a later turn counts from the page that the reader was on. The flag is up only
// during the build, which then leaves the music alone.
void QORManager::loadExtraScene(std::string_view name, TurnDirection direction) {
    keepsMusic = true;
    showWithChosenTransition(pathForScene(name), direction);
    keepsMusic = false;
}

void QORManager::startupPage() {
    if (!hasBook())
        return;
    // Found out now, and not at some later turn that has already moved the reading position.
    if (!files::exists(pathForFallbackScene()))
        return reportMissingFallback();
    Scene* scene = loadSceneNamed(pathForSceneOfPage());
    // loadSceneNamed has already reported the failure, and a start without a page is not counted
    // as a session.
    if (!scene)
        return;
    show(scene, transitions::fade(1.5s));
    showFirstRunAlerts();
    bookModel->setCounterSession(bookModel->getCounterSession() + 1);
    QORPushNotificationListener::getInstance()->notifyApplicationWillEnterForeground();
}

// Builds the current page again from its file. The reading position and the remembered turns stay,
// but whatever the old page's nodes held is gone.
void QORManager::forcePageReload() {
    show(loadSceneNamed(pathForSceneOfPage()), transitions::fade(2s));
}

// Also false while a turn is under way, whatever the position.
bool QORManager::canTurn(TurnDirection direction) const {
    const bool isAtEnd = direction == TurnDirection::Forward ? bookModel->isOnLastPage() : bookModel->isOnFirstPage();
    return canTurnPage && !isAtEnd;
}

// Takes one turn at a time: canTurnPage drops here and is raised by the next page's onEnter, so a
// request in between returns at once. A request at the end of the book is refused as well, but
// still reaches currentPageInfo.
bool QORManager::turn(TurnDirection direction) {
    if (!canTurnPage)
        return false;
    const bool isAccepted = canTurn(direction);
    if (isAccepted) {
        turnBeforeLast = std::exchange(lastTurn, direction);
        // The position moves before the build, because loadScene derives the path, the arrows and
        // the music from it.
        stepPosition(direction);
        canTurnPage = false;
        loadScene(direction);
    }
    currentPageInfo();
    return isAccepted;
}

void QORManager::stepPosition(TurnDirection direction) {
    const auto [chapter, page] = positionAfter(direction);
    bookModel->setCurrentPosition(chapter, page);
}

// Steps over a chapter's edge when the chapter has no such page: back from chapter 3, page 1 tries
// page 0, then gives chapter 2 and its last page, counted with index 1. The result may name no
// page of the book, so callers check it with hasPage, or ask canTurn beforehand.
std::pair<int, int> QORManager::positionAfter(TurnDirection direction) const {
    const int step = direction == TurnDirection::Forward ? 1 : -1;
    int chapter = bookModel->getCurrentChapter();
    int page = bookModel->getCurrentPage() + step;
    if (!bookModel->hasPage(page, chapter)) {
        chapter += step;
        page = step > 0 ? 1 : bookModel->countPagesInChapter(chapter - 1);
    }
    return {chapter, page};
}

// Tells which page a scene file belongs to while the reading position is still on its neighbour.
// Only the current, the next and the previous page are compared; any other path, such as that of
// an extra scene, counts as the current page.
std::pair<int, int> QORManager::positionOfScene(std::string_view path) const {
    if (path != pathForSceneOfPage())
        for (const TurnDirection direction : {TurnDirection::Forward, TurnDirection::Back})
            if (const auto [chapter, page] = positionAfter(direction);
                bookModel->hasPage(page, chapter) && path == pathForScene(chapter, page))
                return {chapter, page};
    return {bookModel->getCurrentChapter(), bookModel->getCurrentPage()};
}

// Forward then Back gives Forward; Back twice gives Back, and so does a single Back with no turn
// before it. With no turn remembered, as after a jump, the answer is Forward.
TurnDirection QORManager::likelyTurn() const {
    // Back on the page just turned forward from, the reader re-reads it and goes on forward; else a turn back is
    // followed by another.
    const bool readsBackwards = lastTurn == TurnDirection::Back && turnBeforeLast != TurnDirection::Forward;
    return readsBackwards ? TurnDirection::Back : TurnDirection::Forward;
}

// Names the likelier neighbour first. A side without a page is left out, so the list can hold two
// paths, one or none.
void QORManager::decodeNextPageAhead() {
    if (!mayDecodeAhead())
        return;
    const TurnDirection likely = likelyTurn();
    const TurnDirection other = likely == TurnDirection::Forward ? TurnDirection::Back : TurnDirection::Forward;
    std::vector<std::string> neighbours;
    for (const TurnDirection way : {likely, other})
        if (auto path = pathOfPageTowards(way))
            neighbours.push_back(std::move(*path));
    decodeScenesAhead(neighbours);
}

// A hint from a pressed arrow or a leaning swipe; nothing turns here. A page already held is kept
// even when mayDecodeAhead would refuse to start a new one.
void QORManager::readerTurnsTowards(TurnDirection direction) {
    const auto path = pathOfPageTowards(direction);
    if (!path)
        return;
    // Named again, a page held already would drop what its names no longer share, such as a text in another language.
    if (holdsSceneAhead(*path))
        keepOnlySceneAhead(*path);
    else if (mayDecodeAhead())
        decodeSceneAhead(*path);
}

bool QORManager::mayDecodeAhead() const {
    // Not from the intro, whose neighbours are not those of the reading position; the menu exists with the page.
    const Director& director = Director::instance();
    // currentScene is set as soon as a scene is built, so only the comparison with the running
    // scene tells that it is really on show.
    return currentScene && director.runningScene() == currentScene && !director.isInTransition() &&
           !director.isReplacementPending() && QORMenuScene::sharedQORMenuScene()->isClosed();
}

std::optional<std::string> QORManager::pathOfPageTowards(TurnDirection direction) const {
    const auto [chapter, page] = positionAfter(direction);
    return bookModel->hasPage(page, chapter) ? std::optional(pathForScene(chapter, page)) : std::nullopt;
}

// A jump neither asks nor clears canTurnPage, and uses the page turn with its sound whatever
// transition was chosen. A page that the book lacks changes nothing.
void QORManager::turnToPage(int page, int chapter, TurnDirection direction) {
    if (!bookModel->hasPage(page, chapter))
        return;
    bookModel->setCurrentPosition(chapter, page);
    // A jump does not show which way the reader is going, so the guess in likelyTurn starts
    // afresh.
    lastTurn = turnBeforeLast = std::nullopt;
    shouldShowPageControls();
    audioManager->playTurnPageFX(direction);
    show(loadSceneNamed(pathForSceneOfPage()), pageTurn(pageTurnTime(), direction));
    currentPageInfo();
    if (Scene* leaving = Director::instance().runningScene())
        leaving->run(after(2s, [this] { bookInfo(); }));
}
