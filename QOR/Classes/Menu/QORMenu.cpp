// The menu's construction, its controls and its switches.

#include "Menu/QORMenu.h"

#include "Core/QORAudioManager.h"
#include "Core/QORManager.h"
#include "Core/QORTouch.h"
#include "Online/QORBannerManager.h"
#include "base/Log.h"
#include "device/Device.h"

using namespace engine;

// Builds the book menu from a scene file and ties its named nodes to actions. Construction runs
// from init through createMenu, which first sets up the managers, the panel and the label texts,
// then walks the node tree and hands each known node to its loader. Loaders keep a pointer and,
// for touchable controls, a listener that calls a virtual handler, so a derived menu can change
// what a tap does. The handlers lead to three switches, for chapter, language and music, which
// update shared selection state and then redraw whatever depends on it. At the end stands the
// single shared menu of the book, which adds end markers for the first and last chapter.
bool QORMenu::init() {
    registerReaders<QORMenuStudioReader>();
    manager = QORManager::sharedQORManager();
    const std::string path = "QOR/ui/menu/menu_" + manager->bookModel->getDevice() + ".csb";
    menuRoot = loadScene(path);
    hasScene = menuRoot != nullptr;
    if (!menuRoot)
        menuRoot = create<QORMenuStudio>();
    setName("menuScene");
    manager->menuRoot = menuRoot;
    addChild(menuRoot);
    createMenu();
    log("Menu initialized");
    return true;
}

// The order matters: the loaders run by getUIReferences look their nodes up under pageHolder,
// which initVariables sets.
void QORMenu::createMenu() {
    initVariables();
    getUIReferences();
}

void QORMenu::initVariables() {
    bookModel = manager->bookModel;
    audioManager = manager->audioManager;
    bannerManager = QORBannerManager::getInstance();
    pageHolder = menuRoot->require("pageHolder");
    // The offset is exactly one panel height: a panel 600 high gives {0, 600}.
    showMenuOffset = {0, pageHolder->size().height};
    pageHolderPosition = pageHolder->position();
    loadLabelStringsData();
}

void QORMenu::loadLabelStringsData() {
    // updateLanguageForLabels reads through this optional without testing it, so it has to be
    // filled before any label is refreshed.
    labelStrings.emplace();
}

void QORMenu::getUIReferences() {
    using Loader = void (QORMenu::*)(std::string_view);
    // Names must match the node names in the scene file exactly; a node with no entry is passed
    // over without notice. The entries point to virtual methods, so a loader overridden in a
    // derived menu is the one that runs.
    static const std::vector<std::pair<std::string_view, Loader>> controls{
        {"background", &QORMenu::loadBackground},
        {"chapterLabel", &QORMenu::loadChapterLabel},
        {"chapterRightButton", &QORMenu::loadChapterRightButton},
        {"chapterLeftButton", &QORMenu::loadChapterLeftButton},
        {"languageLabel", &QORMenu::loadLanguageLabel},
        {"nextLanguageButton", &QORMenu::loadNextLanguageButton},
        {"bannerImageButton", &QORMenu::loadBannerImageButton},
        {"shareLabel", &QORMenu::loadShareLabel},
        {"contactLabel", &QORMenu::loadContactLabel},
        {"musicLabel", &QORMenu::loadMusicLabel},
        {"musicOnLabel", &QORMenu::loadMusicOnLabel},
        {"musicOffLabel", &QORMenu::loadMusicOffLabel},
        {"selectedMenuItemSprite", &QORMenu::loadSelectedMenuItemSprite},
        {"toggleMusicSprite", &QORMenu::loadToggleMusicSprite},
        {"BSOLabel", &QORMenu::loadBSOLabel},
        {"moreAppsLabel", &QORMenu::loadMoreAppsLabel},
        {"closeMenuButton", &QORMenu::loadCloseMenuButton},
        {"chapterImage", &QORMenu::loadChapterImages},
    };
    // These are matched against the root's own children, beside the panel, and not against the
    // panel's contents.
    static const std::vector<std::pair<std::string_view, Loader>> carriers{
        {"selectedMenuItemColorLabel", &QORMenu::loadSelectedMenuItemColorLabel},
        {"unselectedMenuItemColorLabel", &QORMenu::loadUnselectedMenuItemColorLabel},
        {"selectedThumbnailColorLabel", &QORMenu::loadSelectedThumbnailColorLabel},
        {"selectedThumbnailBackgroundSprite", &QORMenu::loadSelectedThumbnailBackgroundSprite},
        {"spaceBetweenMusicAndToggle", &QORMenu::loadSpaceBetweenMusicAndToggle},
    };
    const auto loaderOf = [](const auto& table, std::string_view name) -> Loader {
        const auto found = std::ranges::find(table, name, &std::pair<std::string_view, Loader>::first);
        return found == table.end() ? nullptr : found->second;
    };

    // The panel comes first; a carrier in its place is never read.
    bool isFirst = true;
    for (Node* child : Children(menuRoot->children())) {
        // The exchange gives true once and false from then on, so the first child leads to the
        // panel's controls and each later one is looked up as a carrier.
        if (std::exchange(isFirst, false)) {
            for (Node* item : Children(pageHolder->children()))
                if (const Loader load = loaderOf(controls, item->name())) {
                    (this->*load)(item->name());
                    // The pictures are added as children of bannerImageButton, so its loader has
                    // to have stored the pointer first; loadBannerImages does nothing while it is
                    // null.
                    if (item->name() == "bannerImageButton")
                        loadBannerImages();
                }
        } else if (const Loader load = loaderOf(carriers, child->name())) {
            (this->*load)(child->name());
        }
    }
}

// A null node is accepted and ignored, which lets the loaders pass on the result of control()
// without testing it.
void QORMenu::whenTouchEnds(Node* node, bool consumes, std::function<void()> action) {
    if (!node)
        return;
    QORGestures::createTouch(node)->setOnTouchEndedEventListener([consumes, action = std::move(action)](Touch& touch) {
        if (consumes)
            touch.stopPropagation();
        action();
    });
}

// Controls

void QORMenu::loadBackground(std::string_view name) {
    background = control(name);
}

void QORMenu::loadChapterLabel(std::string_view name) {
    chapterLabel = control<Text>(name);
    whenTouchEnds(chapterLabel, true, [this] { setChapterLabelTouch(); });
}

void QORMenu::loadChapterRightButton(std::string_view name) {
    chapterRightButton = control<Button>(name);
    // The touch is not consumed, and the flag is read when the finger lifts rather than when the
    // listener is made. Until updateChapterButtonsVisibility has run once, the flag is false and
    // the arrow does nothing.
    whenTouchEnds(chapterRightButton, false, [this] {
        if (chapterRightEnabled)
            setChapterRightButtonTouch();
    });
}

void QORMenu::loadChapterLeftButton(std::string_view name) {
    chapterLeftButton = control<Button>(name);
    whenTouchEnds(chapterLeftButton, false, [this] {
        if (chapterLeftEnabled)
            setChapterLeftButtonTouch();
    });
}

void QORMenu::loadLanguageLabel(std::string_view name) {
    languageLabel = control<Text>(name);
    if (!languageLabel)
        return;
    // This does not go through whenTouchEnds because consuming depends on the flag: while the
    // label may not be touched, the touch must stay free to travel on.
    QORGestures::createTouch(languageLabel)->setOnTouchEndedEventListener([this](Touch& touch) {
        if (!canTouchLanguageLabel)
            return;
        touch.stopPropagation();
        setLanguageLabelTouch();
    });
}

void QORMenu::loadNextLanguageButton(std::string_view name) {
    nextLanguageButton = control(name);
    whenTouchEnds(nextLanguageButton, false, [this] { setNextLanguageButtonTouch(); });
}

void QORMenu::loadBannerImageButton(std::string_view name) {
    bannerImageButton = control(name);
    whenTouchEnds(bannerImageButton, false, [this] { setBannerImageButtonTouch(); });
}

void QORMenu::loadShareLabel(std::string_view name) {
    shareLabel = control<Text>(name);
    whenTouchEnds(shareLabel, true, [this] { setShareLabelTouch(); });
}

void QORMenu::loadContactLabel(std::string_view name) {
    contactLabel = control<Text>(name);
    whenTouchEnds(contactLabel, true, [this] { setContactLabelTouch(); });
}

void QORMenu::loadMusicLabel(std::string_view name) {
    musicLabel = control<Text>(name);
    whenTouchEnds(musicLabel, true, [this] { setMusicLabelTouch(); });
}

void QORMenu::loadMusicOnLabel(std::string_view name) {
    musicOnLabel = control<Text>(name);
    whenTouchEnds(musicOnLabel, true, [this] { setMusicOnLabelTouch(); });
}

void QORMenu::loadMusicOffLabel(std::string_view name) {
    musicOffLabel = control<Text>(name);
    whenTouchEnds(musicOffLabel, true, [this] { setMusicOffLabelTouch(); });
}

void QORMenu::loadSelectedMenuItemSprite(std::string_view name) {
    selectedMenuItemSprite = control<Sprite>(name);
}

void QORMenu::loadToggleMusicSprite(std::string_view name) {
    toggleMusicSprite = control(name);
    whenTouchEnds(toggleMusicSprite, true, [this] { setMusicLabelTouch(); });
}

void QORMenu::loadBSOLabel(std::string_view name) {
    BSOLabel = control<Text>(name);
    whenTouchEnds(BSOLabel, true, [this] { setBSOLabelTouch(); });
}

void QORMenu::loadMoreAppsLabel(std::string_view name) {
    moreAppsLabel = control<Text>(name);
    // Shares the banner's handler, so this label opens the link of the banner current at that
    // moment.
    whenTouchEnds(moreAppsLabel, true, [this] { setBannerImageButtonTouch(); });
}

void QORMenu::loadCloseMenuButton(std::string_view name) {
    closeMenuButton = control(name);
    if (!closeMenuButton)
        return;
    // Any part of a composite button closes the menu.
    const auto close = [this](Touch& touch) {
        // While the menu is not open the touch is neither used nor consumed.
        if (!menuIsOpen)
            return;
        touch.stopPropagation();
        setCloseMenuButtonTouch();
    };
    // Listed before createTouch is called on the button, so the loop below covers the parts the
    // button had on loading.
    const Children parts = closeMenuButton->children();
    QORGestures::createTouch(closeMenuButton)->setOnTouchEndedEventListener(close);
    for (Node* part : parts)
        QORGestures::createTouch(part)->setOnTouchEndedEventListener(close);
}

// Style carriers

void QORMenu::loadSelectedMenuItemColorLabel(std::string_view name) {
    // Without this carrier the default colour from the class declaration stays in force; the two
    // colour loaders below work alike.
    if (const auto* label = carrier<Text>(name))
        selectedMenuItemColor = label->textColor();
}

void QORMenu::loadUnselectedMenuItemColorLabel(std::string_view name) {
    if (const auto* label = carrier<Text>(name))
        unselectedMenuItemColor = label->textColor();
}

void QORMenu::loadSelectedThumbnailColorLabel(std::string_view name) {
    if (const auto* label = carrier<Text>(name))
        selectedThumbnailColor = label->textColor();
}

void QORMenu::loadSelectedThumbnailBackgroundSprite(std::string_view name) {
    selectedThumbnailBackgroundSprite = carrier<Sprite>(name);
}

void QORMenu::loadSpaceBetweenMusicAndToggle(std::string_view name) {
    if (const Node* space = carrier(name)) {
        // Records that the carrier exists, apart from its width, because updateLanguageForLabels
        // skips the whole music row without it and only warns when the width is 0.
        hasMusicToggleSpace = true;
        // The width is taken as scaled: 40 wide at scale 0.5 gives a gap of 20.
        spaceBetweenMusicAndToggle = space->size().width * space->scale();
    }
}

// Touches

void QORMenu::setChapterRightButtonTouch() {
    changeChapterTo(+1);
}

void QORMenu::setChapterLeftButtonTouch() {
    changeChapterTo(-1);
}

void QORMenu::setLanguageLabelTouch() {
    setNextLanguage();
}

void QORMenu::setNextLanguageButtonTouch() {
    setNextLanguage();
}

void QORMenu::setMusicLabelTouch() {
    toggleMusic(true);
}

// Tapping either option label asks for the same switch as musicLabel; neither one requests a
// particular state.
void QORMenu::setMusicOnLabelTouch() {
    toggleMusic(true);
}

void QORMenu::setMusicOffLabelTouch() {
    toggleMusic(true);
}

void QORMenu::setCloseMenuButtonTouch() {
    hideMenu();
}

// Switches

void QORMenu::updateChapterButtonsVisibility() {
    if (chapterRightButton)
        chapterRightButton->setEnabled(selectedChapter != bookModel->getNumberOfChapters());
    if (chapterLeftButton)
        chapterLeftButton->setEnabled(selectedChapter != 1);
    // The touch listeners test these flags, not the buttons; a missing button leaves its flag
    // false.
    chapterRightEnabled = chapterRightButton && chapterRightButton->isEnabled();
    chapterLeftEnabled = chapterLeftButton && chapterLeftButton->isEnabled();
}

void QORMenu::changeChapterTo(int delta) {
    // The strip is gone once the menu has closed; an arrow released after that changes nothing.
    if (!thumbnailsScrollView)
        return;
    // No range is checked here: the arrows' flags are what keep the chapter between 1 and the
    // last. Another caller has to ensure that itself.
    selectedChapter += delta;
    selectedPage = 1;
    // The model must move first, since the chapter name on the next line is read from its current
    // position.
    bookModel->setCurrentPosition(selectedChapter, 1);
    selectedChapterName = bookModel->getCurrentChapterName();
    selectThumbnailLogic(0, false);
    // The chapter label's text is looked up by selectedChapterName, so it changes only through
    // this call, after the name has been renewed.
    updateLanguageForLabels();
    createThumbnails();
    updateChapterButtonsVisibility();
    updateChapterImage(delta);
}

void QORMenu::setNextLanguage() {
    const auto& languages = bookModel->languages;
    // An empty list would otherwise mean a remainder by zero.
    if (languages.empty())
        return;
    // Unsigned, so that a language missing from the list (-1) goes on to the first.
    selectedLanguageIndex = static_cast<int>((static_cast<unsigned>(selectedLanguageIndex) + 1) % languages.size());
    // The index is now within the list. With three languages, 2 becomes 3 % 3 = 0, and -1 wraps to
    // 0 when 1 is added, so it also gives 0.
    selectedLanguage = languages[static_cast<size_t>(selectedLanguageIndex)];
    updateLanguageForLabels();
}

void QORMenu::updateLanguageForLabels() {
    const std::pair<Text*, std::string_view> labels[] = {
        {chapterLabel, selectedChapterName},
        {languageLabel, "languages"},
        {BSOLabel, "ost"},
        {musicLabel, "music"},
        {shareLabel, "share"},
        {contactLabel, "contact"},
        {moreAppsLabel, "moreApps"},
    };
    // All texts are set before anything is placed, because the positions below depend on the width
    // of the new text.
    for (const auto& [label, key] : labels)
        if (label)
            label->setText(labelStrings->text(key, selectedLanguage));

    // Without the gap carrier the music controls stay where the scene file put them, and the
    // marker is not refreshed here either.
    if (!hasMusicToggleSpace)
        return;
    if (spaceBetweenMusicAndToggle == 0)
        log("Menu Warning: spaceBetweenMusicAndToggle is 0. Is the node \"spaceBetweenMusicAndToggle\" missing from "
            "the menu's scene file?");
    // With the music label at x 100, 80 wide and a gap of 20, what follows it starts at 200.
    const float afterMusic =
        musicLabel ? musicLabel->position().x + musicLabel->size().width + spaceBetweenMusicAndToggle : 0;
    if (musicOnLabel && musicLabel)
        musicOnLabel->setX(afterMusic);
    // Placed from the on label's new position, so this must come after that label has moved: at
    // 200 and 40 wide, it puts the off label at 240 on the same height.
    if (musicOffLabel && musicOnLabel)
        musicOffLabel->setPosition(
            {musicOnLabel->position().x + musicOnLabel->size().width, musicOnLabel->position().y});
    // The marker copies the position of the chosen label, so it can only be set once both labels
    // are in place.
    if (selectedMenuItemSprite)
        audioManager->isMusicMuted() ? selectOFFMusic() : selectONMusic();
    if (toggleMusicSprite && musicLabel)
        toggleMusicSprite->setX(afterMusic);
}

// With false, only the marking is brought in line with the present state. With true, the marking
// shows the opposite state and the audio manager is then called to switch.
void QORMenu::toggleMusic(bool toggle) {
    const bool muted = audioManager->isMusicMuted();
    if (!toggle) {
        muted ? selectOFFMusic() : selectONMusic();
        return;
    }
    // Uses the state read before the call below: if music was not muted, the off option is marked.
    muted ? selectONMusic() : selectOFFMusic();
    audioManager->muteMusic(musicRestoreVolume, false);
}

namespace {

// The scene file decides the style: a marker sprite wins, then a toggle node, and the text colours
// serve only when both are missing. Any pointer may be null.
void markMusicOption(Sprite* marker, Node* toggle, Text* chosen, Text* other, Rgba selected, Rgba unselected,
                     int knobOpacity) {
    if (marker) {
        if (chosen) {
            // A position refers to the anchor, so both are copied; with a different anchor the
            // marker would sit beside the label.
            marker->setAnchor(chosen->anchor());
            marker->setPosition(chosen->position());
        }
    } else if (toggle) {
        // The first child acts as the knob: opacity 0 hides it for music on, 255 shows it for
        // music off.
        if (!toggle->children().empty())
            toggle->children().front()->setOpacity(knobOpacity);
    } else {
        if (chosen)
            chosen->setTextColor(selected);
        if (other)
            other->setTextColor(unselected);
    }
}

} // namespace

void QORMenu::selectONMusic() {
    markMusicOption(selectedMenuItemSprite, toggleMusicSprite, musicOnLabel, musicOffLabel, selectedMenuItemColor,
                    unselectedMenuItemColor, 0);
}

void QORMenu::selectOFFMusic() {
    markMusicOption(selectedMenuItemSprite, toggleMusicSprite, musicOffLabel, musicOnLabel, selectedMenuItemColor,
                    unselectedMenuItemColor, 255);
}

// The one that the book uses

namespace {

Ref<QORMenuScene>& sharedMenu() {
    // The holder is allocated once and never destroyed, so the menu is not released among the
    // static objects when the program exits.
    static auto& menu = *new Ref<QORMenuScene>;
    return menu;
}

} // namespace

QORMenuScene* QORMenuScene::sharedQORMenuScene() {
    // Bound by reference, so the assignment below fills the shared holder and later calls return
    // the same menu.
    Ref<QORMenuScene>& menu = sharedMenu();
    if (!menu)
        menu = create<QORMenuScene>();
    return menu.get();
}

// Takes the menu out of its parent before letting go of the shared reference; the next
// sharedQORMenuScene call builds a new one. With no menu made, nothing happens. A plain pointer
// obtained earlier must not be relied on afterwards.
void QORMenuScene::discardShared() {
    if (Ref<QORMenuScene>& menu = sharedMenu()) {
        menu->removeFromParent();
        menu = nullptr;
    }
}

bool QORMenuScene::init() {
    // Has to come first: the two lookups below search under pageHolder, which is null until the
    // base has run.
    QORMenu::init();
    setCanTouchLanguageLabel(true);
    rightSolidButton = control("rightSolidButton");
    leftSolidButton = control("leftSolidButton");
    return true;
}

// Both markers are hidden first, so at most one shows: left for chapter 1, right for the last,
// none in between. In a book with a single chapter the first test wins and only the left one
// appears.
void QORMenuScene::showSolidButtonFor(int chapter) {
    if (leftSolidButton)
        leftSolidButton->setVisible(false);
    if (rightSolidButton)
        rightSolidButton->setVisible(false);
    if (chapter == 1) {
        if (leftSolidButton)
            leftSolidButton->setVisible(true);
    } else if (chapter == bookModel->getNumberOfChapters() && rightSolidButton) {
        rightSolidButton->setVisible(true);
    }
}

void QORMenuScene::showMenuManagerLogic() {
    showSolidButtonFor(bookModel->getCurrentChapter());
    QORMenu::showMenuManagerLogic();
}

void QORMenuScene::changeChapterTo(int delta) {
    // Repeats the base's own test because the base gives no sign of having returned early; the
    // markers are then left alone too.
    if (!strip())
        return;
    QORMenu::changeChapterTo(delta);
    // The base has already moved selectedChapter: going right from chapter 4 of 5 passes 5 here
    // and shows the right marker.
    showSolidButtonFor(selectedChapter);
}
