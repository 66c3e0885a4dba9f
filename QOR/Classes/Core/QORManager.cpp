/*
 * Brings up the book engine on first use and resets it in place for a later start in the same
 * process. startAfresh clears the state and marks the set-up as pending; the next sharedQORManager
 * call then carries it out, so the work happens when the manager is first asked for. The set-up
 * loads the book model before the services that read it. The rest passes swipe settings to the
 * page controls, asks for a rating and logs the state of the book.
 */
#include "Core/QORManager.h"

#include "Core/QORAppsLinks.h"
#include "Core/QORAudioManager.h"
#include "Core/QORDevice.h"
#include "Core/QORPageControls.h"
#include "Core/QORSwipe.h"
#include "Core/ScenesDeclarations.h"
#include "Menu/QORMenu.h"
#include "Model/QORLabels.h"
#include "Online/QORBannerManager.h"
#include "Online/QORInAppCampaignManager.h"
#include "Online/QORLoggingManager.h"
#include "Online/QORRemoteAdsManager.h"
#include "base/Log.h"
#include "device/Device.h"
#include "device/Plugins.h"
#include "loader/SceneLoader.h"
#include "scene/Director.h"

using namespace engine;

namespace {

constexpr int ratingAlertTag = 99;

const char* yesOrNo(bool flag) {
    return flag ? "Yes" : "No";
}

QORManager* shared = nullptr;

} // namespace

QORManager* QORManager::sharedQORManager() {
    if (!shared)
        shared = new QORManager;
    else if (std::exchange(shared->isSetUpPending, false))
        shared->setUpAgain();
    return shared;
}

void QORManager::startAfresh() {
    // Decided before the check below, as the very first start needs a device class too.
    QORDevice::decide();
    if (!shared)
        return;
    // What an earlier start built for its device class and assets; the next calls make them anew, at the moment at
    // which a first start would.
    QORMenuScene::discardShared();
    QORSwipe::sharedQORSwipe()->resetProperties();
    QORBannerManager::destroyInstance();
    QORRemoteAdsManager::destroyInstance();
    QORInAppCampaignManager::destroyInstance();
    QORLoggingManager::destroyInstance();
    QORNativeAlert::forgetPending();
    // Marks the set-up as pending, so nothing is rebuilt until the manager is next asked for.
    shared->forgetStart();
}

QORManager::QORManager() {
    setUp();
    // Subscribed here and not in setUp, which runs at every start and would repeat it.
    pageAtRest = Director::instance().sceneAtRest.subscribe([this](Scene&) { decodeNextPageAhead(); });
}

// Resets the model's contents, not the pointer, then the fields that belonged to the earlier
// start. The model stays blank until setUp calls its init.
void QORManager::forgetStart() {
    *bookModel = QORBookModel();
    currentPage = nullptr;
    pageControls = nullptr;
    menuRoot = nullptr;
    canTurnPage = false;
    stopAll = false;
    currentScene = nullptr;
    next = {};
    comingFromRight = false;
    comingFromLeft = false;
    isFirstLoad = true;
    keepsMusic = false;
    isSetUpPending = true;
    lastTurn = turnBeforeLast = std::nullopt;
    dropSceneAhead();
}

void QORManager::setUpAgain() {
    setUp();
    // Must follow setUp: the music setting was reset with the model and is only known again after
    // init.
    audioManager->restart(!bookModel->getOptIsMusicEnabled());
}

void QORManager::setUp() {
    // Comes first, since the calls below read the model. An unreadable book still gets logging and
    // an audio manager, so audioManager is set, but no banners, ads or scenes.
    const bool isReadable = bookModel->init();
    QORLoggingManager::getInstance()->init(bookModel);
    // The mute state is handed in, because on the first start the audio manager cannot ask the
    // shared manager for it yet.
    audioManager = QORAudioManager::sharedQORAudioManager(!bookModel->getOptIsMusicEnabled());
    if (!isReadable) {
        device::failStart(QORBookModel::unreadableMessage());
        return;
    }
    QORBannerManager::getInstance()->comparePlistToJsonAsync({});
    QORRemoteAdsManager::getInstance()->start(bookModel);
    ScenesDeclarations::loadInstances();
    log("QORManager created");
    bookInfo();
}

void QORManager::showMenu() {
    QORMenuScene::sharedQORMenuScene()->showMenu();
}

void QORManager::askNotificationPermission() {
    push::registerForNotifications();
}

void QORManager::setCanSwipe(bool allowed) {
    // Without page controls, as before the first page, the call is dropped and not remembered. The
    // same holds for the three swipe methods below.
    if (pageControls)
        pageControls->setCanSwipe(allowed);
}

void QORManager::setIPhoneSwipe(float factor) {
    if (pageControls)
        pageControls->setIPhoneSwipe(factor);
}

void QORManager::setIPadSwipe(float factor) {
    if (pageControls)
        pageControls->setIPadSwipe(factor);
}

void QORManager::resetSwipe() {
    if (pageControls)
        pageControls->resetSwipe();
}

void QORManager::showFirstRunAlerts() {
    const int session = bookModel->getCounterSession();
    if (session != 2 && session != 3)
        return;

    const QORLabels labels;
    const std::string& system = bookModel->systemLanguage;
    // Asks in the system's language if the book has it, else in English; the language chosen for
    // reading plays no part.
    const std::string language = bookModel->getLanguagePosition(system) >= 0 ? system : "en";
    const std::string title = labels.text("ratingTitle", language);
    const std::string message = labels.text("ratingMessage", language);
    // Without a title or message in that language there is no alert.
    if (title.empty() || message.empty())
        return;
    // The callback holds a plain pointer to the manager, which stays valid because the manager
    // lives as long as the process.
    QORNativeAlert::showWithCallback(title, message, labels.text("alertNO", language), labels.text("alertOK", language),
                                     "", ratingAlertTag, std::bind_front(&QORManager::makeRate, this));
}

// The tag is ignored, and a button other than the positive one changes nothing. A rating in
// session 2 leaves the counter at 3.
void QORManager::makeRate(int, QORNativeAlert::ButtonType button) {
    if (button != QORNativeAlert::ButtonType::Positive)
        return;
    device::openUrl(QORAppsLinks::getLink(bookModel->getBookName()));
    // Skips a start, so that a reader who has rated is not asked again.
    bookModel->setCounterSession(bookModel->getCounterSession() + 1);
    analytics::logEvent("rating_message");
}

// Runs within the first set-up, when the shared pointer is still null, so it reads the member and
// must not ask for the shared manager.
void QORManager::bookInfo() const {
    const QORBookModel& book = *bookModel;
    std::string codes;
    for (const std::string& code : book.languages)
        codes += code + ", ";

    log("\n\n\n");
    log("{} INFORMATION", book.getBookName());
    // Padding an empty string with "-" to width 34 draws the rule.
    log("{:-<34}\n", "");
    log("\t- Book has {} languages: {}", book.languages.size(), codes);
    log("\t- Current language is {}", book.getLanguage());
    log("\t- {} has {} chapters", book.getBookName(), book.getNumberOfChapters());
    log("\t- Current chapter is {} ({})", book.getCurrentChapter(), book.getCurrentChapterName());
    log("\t- Current session is {}", book.getCounterSession());
    log("\t- Swipe active: {}", yesOrNo(book.getOptCanUseSwipe()));
    log("\t- Music active: {}", yesOrNo(book.getOptIsMusicEnabled()));
    log("{:-<33}\n\n\n", "");
    currentPageInfo();
}

void QORManager::currentPageInfo() const {
    const QORBookModel& book = *bookModel;
    const std::string chapter = book.getCurrentChapterName();

    log("{:-<33}\n", "");
    log("\tQORManager:");
    log("\t\t- {} {}/{}", chapter, book.getCurrentPage(), book.getCurrentChapterTotalPages());
    // Chapter "intro" on an ipad, page 3 in English, logs "intro_ipad_p3_en.png".
    log("\t\t- Text  {}_{}_p{}_{}.png", chapter, book.getDevice(), book.getCurrentPage(), book.getLanguage());
    log("\t\t- FMOD Track is {}", book.getCurrentAudio());
    if (book.getCurrentTrackName().empty())
        log("\t\t- FMOD Audio Track not found");
    else
        log("\t\t- FMOD Audio Track Name is {} with Track Number {:f}", book.getCurrentTrackName(),
            book.getCurrentTrackNumber());
    log("{:-<33}\n\n", "");
}
