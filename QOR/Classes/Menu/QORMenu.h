#pragma once

#include "Core/QORPageControls.h"
#include "Core/QORReader.h"
#include "Menu/QORScrollView.h"
#include "Model/QORLabels.h"
#include "Online/QORBannerImageModel.h"
#include "base/Event.h"
#include "render/Texture.h"
#include "scene/DrawNode.h"
#include "scene/RenderTexture.h"
#include "ui/Button.h"
#include "ui/Text.h"

#include <optional>

class QORAudioManager;
class QORBannerManager;
class QORBookModel;
class QORManager;

/// The root of the menu's scene file.
class QORMenuStudio : public engine::Node {};

using QORMenuStudioReader = QORReader<QORMenuStudio>;

/// The book menu: one overlay that the book manager moves into every page scene. Opening freezes the page under a
/// blurred picture of it and slides the panel up; closing resumes the page, or turns to the one chosen in the panel.
///
/// The panel, "pageHolder", holds the controls by name; nodes beside it only carry style values. What the scene file
/// lacks is left out.
class QORMenu : public engine::Node {
public:
    using Listener = std::function<void()>;

    bool init() override;
    void update(float dt) override { updateFadeMusic(dt); }

    void setThumbnailsScale(float scale) { thumbnailsScale = scale; }
    void setAutoscrollDisplacementTime(float seconds) { autoscrollDisplacementTime = seconds; }
    void setCanTouchLanguageLabel(bool can) { canTouchLanguageLabel = can; }
    /// Called once the closing panel has arrived, after the menu's own steps.
    void setOnHideMenuAnimationEndedEventListener(Listener listener) {
        hideMenuAnimationEndedListener = std::move(listener);
    }
    void removeOnHideMenuAnimationEndedEventListener() { hideMenuAnimationEndedListener = nullptr; }

    bool isClosed() const { return menuIsClosed; }
    bool isOpen() const { return menuIsOpen; }

    // Construction
    virtual void createMenu();
    virtual void initVariables();
    virtual void loadLabelStringsData();
    virtual void getUIReferences();

    // Loaders, each given the node's name
    virtual void loadBackground(std::string_view name);
    virtual void loadChapterLabel(std::string_view name);
    virtual void loadChapterRightButton(std::string_view name);
    virtual void loadChapterLeftButton(std::string_view name);
    virtual void loadLanguageLabel(std::string_view name);
    virtual void loadNextLanguageButton(std::string_view name);
    virtual void loadBannerImageButton(std::string_view name);
    virtual void loadBannerImages();
    virtual void loadShareLabel(std::string_view name);
    virtual void loadContactLabel(std::string_view name);
    virtual void loadMusicLabel(std::string_view name);
    virtual void loadMusicOnLabel(std::string_view name);
    virtual void loadMusicOffLabel(std::string_view name);
    virtual void loadSelectedMenuItemSprite(std::string_view name);
    virtual void loadToggleMusicSprite(std::string_view name);
    virtual void loadBSOLabel(std::string_view name);
    virtual void loadMoreAppsLabel(std::string_view name);
    virtual void loadCloseMenuButton(std::string_view name);
    virtual void loadThumbnailsScrollView(std::string_view name);
    virtual void loadSelectedMenuItemColorLabel(std::string_view name);
    virtual void loadUnselectedMenuItemColorLabel(std::string_view name);
    virtual void loadSelectedThumbnailColorLabel(std::string_view name);
    virtual void loadSelectedThumbnailBackgroundSprite(std::string_view name);
    virtual void loadSpaceBetweenMusicAndToggle(std::string_view name);
    virtual void loadChapterImages(std::string_view name);

    // What a touch that ends on a control does
    virtual void setBackgroundTouch() {}
    virtual void setChapterLabelTouch() {}
    virtual void setChapterRightButtonTouch();
    virtual void setChapterLeftButtonTouch();
    virtual void setLanguageLabelTouch();
    virtual void setNextLanguageButtonTouch();
    virtual void setBannerImageButtonTouch();
    virtual void setShareLabelTouch();
    virtual void setContactLabelTouch();
    virtual void setMusicLabelTouch();
    virtual void setMusicOnLabelTouch();
    virtual void setMusicOffLabelTouch();
    virtual void setBSOLabelTouch() {}
    virtual void setCloseMenuButtonTouch();

    // Opening and closing
    virtual void showMenu();
    virtual void showMenuManagerLogic();
    virtual void showMenuAudioLogic();
    virtual void showMenuMainLogic();
    virtual void menuButtonHideAnimationStart();
    virtual void pageControlsHideAnimationStart();
    virtual void menuButtonHideAnimationEnded();
    virtual void showMenuAnimationStart();
    virtual void showMenuAnimationEnded();
    virtual void hideMenu();
    virtual void hideMenuAudioLogic();
    virtual void hideMenuMainLogic();
    virtual void hideMenuAnimationStart();
    virtual void hideMenuAnimationEnded();
    virtual void turnToPageLogic();
    virtual void menuButtonShowAnimationStart();
    virtual void pageControlsShowAnimationStart();
    virtual void menuButtonShowAnimationEnded();

    // Switches
    virtual void toggleMusic(bool toggle);
    virtual void selectONMusic();
    virtual void selectOFFMusic();
    virtual void setNextLanguage();
    virtual void changeChapterTo(int delta);
    virtual void updateLanguageForLabels();
    virtual void updateChapterButtonsVisibility();

    // Thumbnails and chapter image
    virtual void createThumbnails();
    virtual void setThumbnailsProperties();
    virtual void generateThumbnails();
    virtual void createPageNumberInThumbnail(engine::Button* /*button*/, int /*index*/) {}
    virtual void setThumbnailListener(engine::Button* button, int index);
    virtual void selectThumbnailLogic(int index, bool immediately);
    virtual void setAutoscrollDisplacementTimeLogic();
    virtual void selectThumbnail();
    virtual void updateChapterImage(int delta);

    // The blurred picture of the page
    virtual void createBlur();
    virtual void takeScreenshot();
    virtual void processScreenshot();
    virtual void makeBlurFromScreenshot();
    virtual void normalizeBlurSprite();
    virtual void addBlurSprite();

    // Banner
    virtual void changeBannerImage();
    virtual void onBannerChangeImageFinished();
    /// Starts making the next banner's picture, unless it is under way or made.
    void prepareNextBanner();
    void nextBannerPrepared(engine::Ref<engine::Texture> picture);
    /// The front fades onto the next banner once its picture is made; till then the banner shown stands.
    void fadeWhenReady();
    void takeNextBanner();
    /// A closed menu holds no picture ahead; the next opening makes it again.
    void dropBannerAhead();

    // The page under the menu
    virtual void controlScenePhysics(bool pause);
    virtual void controlNodesRecursively(engine::Node* node, bool pause);
    virtual void updateFadeMusic(float dt);

protected:
    /// A forwarder on the node; a consumed touch goes no further.
    void whenTouchEnds(engine::Node* node, bool consumes, std::function<void()> action);
    /// Under "pageHolder"; null when absent or of another kind.
    template <class T = engine::Node>
    T* control(std::string_view name) const {
        return pageHolder ? pageHolder->find<T>(name) : nullptr;
    }
    /// Among the children of the menu's root.
    template <class T = engine::Node>
    T* carrier(std::string_view name) const {
        return menuRoot->find<T>(name);
    }
    engine::Node* pageNode() const;
    QORScrollView* strip() const { return thumbnailsScrollView; }

    QORManager* manager = nullptr;
    QORBookModel* bookModel = nullptr;
    QORAudioManager* audioManager = nullptr;
    QORBannerManager* bannerManager = nullptr;
    /// Each page has its own: taken at every opening.
    engine::Ref<QORPageControls> pageControls;

    engine::Node* menuRoot = nullptr;
    /// False when the menu's file could not be read: such a menu never opens, having no control to close it.
    bool hasScene = false;
    engine::Node* pageHolder = nullptr;

    engine::Node* background = nullptr;
    engine::Text* chapterLabel = nullptr;
    engine::Button* chapterRightButton = nullptr;
    engine::Button* chapterLeftButton = nullptr;
    engine::Text* languageLabel = nullptr;
    engine::Node* nextLanguageButton = nullptr;
    engine::Node* bannerImageButton = nullptr;
    engine::Text* shareLabel = nullptr;
    engine::Text* contactLabel = nullptr;
    engine::Text* musicLabel = nullptr;
    engine::Text* musicOnLabel = nullptr;
    engine::Text* musicOffLabel = nullptr;
    engine::Sprite* selectedMenuItemSprite = nullptr;
    engine::Node* toggleMusicSprite = nullptr;
    engine::Text* BSOLabel = nullptr;
    engine::Text* moreAppsLabel = nullptr;
    engine::Node* closeMenuButton = nullptr;
    engine::Node* chapterImage = nullptr;

    engine::Ref<QORScrollView> thumbnailsScrollView;
    std::optional<QORLabels> labelStrings;
    Listener hideMenuAnimationEndedListener;
    bool canTouchLanguageLabel = false;
    bool chapterRightEnabled = false;
    bool chapterLeftEnabled = false;
    bool hasMusicToggleSpace = false;
    float spaceBetweenMusicAndToggle = 0;

    engine::Rgba selectedMenuItemColor{0, 0, 255, 255};
    engine::Rgba unselectedMenuItemColor{166, 166, 166, 255};
    engine::Rgba selectedThumbnailColor{0, 255, 0, 255};

    engine::Vec2 pageHolderPosition;
    engine::Seconds showMenuDuration = 0.7s;
    engine::Seconds hideMenuDuration = 0.7s;
    engine::Vec2 showMenuOffset;
    engine::Seconds menuButtonHideDuration = 0.5s;
    engine::Vec2 menuButtonOffset{0, 110};
    engine::Seconds pageControlsShowDuration = 0.5s;
    engine::Seconds pageControlsHideDuration = 0.5s;
    float pageControlsHideRotation = 90;
    engine::Vec2 pageControlsOffset{110, 0};

    float thumbnailsScale = 0;
    float thumbnailBorder = 8;
    float thumbnailSpacing = 20;
    float autoscrollDisplacementTime = 2.0f;
    float maxAutoscrollDisplacementTime = 2.0f;
    bool autoscrollAttenuated = true;
    bool autoscrollByTouchPosition = true;
    int thumbnailsChapter = -1;
    float thumbnailWidth = 0;
    float stripHalfWidth = 0;
    float innerWidth = 0;
    int selectedThumbnailIndex = 0;
    engine::Ref<engine::DrawNode> selectionFrame;
    /// Moved from strip to strip, so the menu holds it.
    engine::Ref<engine::Sprite> selectedThumbnailBackgroundSprite;

    bool hasChapterImages = false;
    engine::Seconds chapterImageFadeDuration = 0.3s;
    std::vector<engine::Ref<engine::Sprite>> chapterImages;
    engine::Sprite* chapterImageFront = nullptr;
    engine::Sprite* chapterImageBack = nullptr;

    engine::Seconds bannerDelay = 3s;
    engine::Seconds bannerFadeDuration = 1s;
    QORBannerImageModel currentBanner;
    QORBannerImageModel nextBanner;
    engine::Sprite* bannerFront = nullptr;
    engine::Sprite* bannerBack = nullptr;
    /// The next banner's picture, read, judged and decoded in the background, then shown behind the front.
    engine::Subscription bannerLoading;
    bool bannerAheadReady = false;
    /// The built-in banner stands in, picture and link, until the first one is ready.
    bool bannerStandsIn = false;

    float screenshotDivisor = 4;
    engine::PixelFormat screenshotPixelFormat = engine::PixelFormat::Rgb565;
    engine::Ref<engine::RenderTexture> screenshot;
    engine::Ref<engine::RenderTexture> reducedScreenshot;
    engine::Ref<engine::Sprite> blurSprite;

    engine::Seconds musicFadeDuration = 0.7s;
    float musicTargetVolume = 0.1f;
    float musicRestoreVolume = 0.1f;

    bool menuIsClosed = true;
    bool menuIsOpen = false;

    int initialChapter = 1, selectedChapter = 1, initialPage = 1, selectedPage = 1;
    std::string initialChapterName, selectedChapterName;
    std::string initialLanguage, selectedLanguage;
    int selectedLanguageIndex = 0;
};

/// The menu that the book uses: its chapter arrows have solid end markers, and its language label is touchable.
class QORMenuScene : public QORMenu {
public:
    /// Made at the first page load of a start, and kept until the next start. Main thread only.
    static QORMenuScene* sharedQORMenuScene();
    static void discardShared();

    bool init() override;
    void showMenuManagerLogic() override;
    void changeChapterTo(int delta) override;

protected:
    void showSolidButtonFor(int chapter);

    engine::Node* rightSolidButton = nullptr;
    engine::Node* leftSolidButton = nullptr;
};
