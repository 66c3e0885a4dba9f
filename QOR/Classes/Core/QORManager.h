#pragma once

#include "Core/QORNativeAlert.h"
#include "Core/TurnDirection.h"
#include "Model/QORBookModel.h"
#include "base/Event.h"
#include "scene/Scene.h"

class QORAudioManager;
class QORPage;
class QORPageControls;

/// Builds the scene of the current page and shows it: every turn, jump and reload goes through here.
class QORManager {
public:
    /// The first call brings up the book engine. Nothing that its construction reaches may call this.
    static QORManager* sharedQORManager();
    /// The first thing of every start. The system may make the activity again in a process that ran the book before;
    /// that start, like each scenario of a test process, then begins as the first start of a process would.
    static void startAfresh();

    bool isIpad() const { return bookModel->getDevice() == "ipad"; }

    /// False when the book model could not be read. The host has been told, and no page will be shown.
    bool hasBook() const { return bookModel->getNumberOfChapters() > 0; }

    /// Replaces the intro by the saved page.
    void startupPage();

    /// Whether a turn would be accepted now: turning is allowed and the book goes on in that direction.
    bool canTurn(TurnDirection direction) const;
    virtual void turnForwardPage() { turn(TurnDirection::Forward); }
    virtual void turnBackPage() { turn(TurnDirection::Back); }
    /// Returns whether the turn was accepted.
    bool turn(TurnDirection direction);

    /// Always a page turn, also while turning is not allowed. A page outside the book is ignored.
    void turnToPage(int page, int chapter, TurnDirection direction);
    void forcePageReload();
    /// Shows the current page with the transition that has been chosen.
    void loadScene(TurnDirection direction);
    /// The same for a named scene of the current chapter; the position and the music stay.
    void loadExtraScene(std::string_view name, TurnDirection direction);
    /// While the reader rests on a page with the menu closed, the pictures of both pages beside it decode, so that a
    /// turn either way need not wait for them. The page that the reader is likely to turn to comes first: the page
    /// before once the reader has turned back twice in a row, or back as the first turn after a start or a jump; else
    /// the page after, since a turn back to the page just left forward is a re-reading. Called when a page comes to
    /// rest and when the menu has closed.
    void decodeNextPageAhead();
    /// The reader has begun a turn that way (pressed an arrow, is swiping): the page that way alone decodes from now
    /// on, before the turn is asked for.
    void readerTurnsTowards(TurnDirection direction);

    std::string pathForSceneOfPage() const;
    /// Chapter and page of a scene file: the page after or before the current one for its file, which decodes ahead;
    /// else the current page, which the scenes built take their texts from.
    std::pair<int, int> positionOfScene(std::string_view path) const;
    /// Builds the scene of a page and makes it the current one, without showing it. A file that holds no page gives
    /// the fallback page; null only when that is missing too.
    engine::Scene* loadSceneNamed(const std::string& path);
    engine::Scene* getCurrentScene() const { return currentScene; }

    virtual void showMenu();
    void changeLanguage(const std::string& code) { bookModel->setLanguage(code); }
    void askNotificationPermission();

    void setCanTurnPage(bool allowed) { canTurnPage = allowed; }
    void setCanSwipe(bool allowed);
    /// The length of a swipe on that device class, as a fraction of the visible width, until the next page enters.
    void setIPhoneSwipe(float factor);
    void setIPadSwipe(float factor);
    void resetSwipe();

    /// Back to the page turn and the default times. Every page does it on entry, and may then choose another
    /// transition; of several the cross-fade wins, then the fade.
    void resetTransition();
    void setCrossFadeTransition(bool on) { next.crossFades = on; }
    void setFadeTransition(bool on) { next.fades = on; }
    void setSlideInTransition(bool on) { next.slidesIn = on; }
    void setFadeTransitionColor(engine::Color color) { next.fadeColor = color; }
    void setCrossFadeTransitionTime(engine::Seconds time) { next.crossFadeTime = time; }
    void setFadeTransitionTime(engine::Seconds time) { next.fadeTime = time; }
    void setSlideInTransitionTime(engine::Seconds time) { next.slideInTime = time; }
    /// Only stored: a page turn always takes the time of the device class.
    void setPageTurnTransitionTime(engine::Seconds time) { next.pageTurnTime = time; }

    /// Whether the page being entered was reached by turning back from the one after it.
    bool isComingFromRightPage() const { return comingFromRight; }
    void setComingFromRightPage(bool coming) { comingFromRight = coming; }
    bool isComingFromLeftPage() const { return comingFromLeft; }
    void setComingFromLeftPage(bool coming) { comingFromLeft = coming; }

    /// Asks for a rating at the second and third start.
    void showFirstRunAlerts();
    void makeRate(int tag, QORNativeAlert::ButtonType button);

    void bookInfo() const;
    void currentPageInfo() const;

    QORBookModel* const bookModel = new QORBookModel;
    QORAudioManager* audioManager = nullptr;

    /// Of the current scene: from the moment a turn is accepted, that is the one coming in. Null before the first.
    QORPage* currentPage = nullptr;
    QORPageControls* pageControls = nullptr;

    /// Written and read by the menu.
    engine::Node* menuRoot = nullptr;

    /// Set by a page's entry; cleared by an accepted turn, and while the menu is open.
    bool canTurnPage = false;
    /// Read by the audio manager's stopAllFX; cleared by a page's entry.
    bool stopAll = false;

private:
    struct TransitionChoice {
        bool crossFades = false;
        bool fades = false;
        bool slidesIn = false;
        engine::Color fadeColor = engine::black;
        engine::Seconds crossFadeTime = 1.2s;
        engine::Seconds fadeTime = 2.4s;
        engine::Seconds slideInTime = 1.2s;
        engine::Seconds pageTurnTime{};
    };

    QORManager();
    // Lives as long as the process. A new start resets it in place, as others hold its model.
    virtual ~QORManager() = default;

    void setUp();
    void forgetStart();
    void setUpAgain();

    std::string pathForScene(std::string_view page) const;
    std::string pathForScene(int chapter, int page) const;
    std::string pathForFallbackScene() const;
    engine::Seconds pageTurnTime() const { return isIpad() ? 1s : 0.8s; }
    void showWithChosenTransition(const std::string& path, TurnDirection direction);
    void shouldShowPageControls();
    void cueMusic();
    void stepPosition(TurnDirection direction);
    /// Chapter and page, across the end of a chapter; possibly outside the book.
    std::pair<int, int> positionAfter(TurnDirection direction) const;
    TurnDirection likelyTurn() const;
    /// Whether the reader rests on a page of the book with the menu closed.
    bool mayDecodeAhead() const;
    /// The scene file of the page after or before the current one; none at an end of the book.
    std::optional<std::string> pathOfPageTowards(TurnDirection direction) const;
    void reportMissingFallback() const;

    engine::Ref<engine::Scene> currentScene;
    TransitionChoice next;
    bool comingFromRight = false;
    bool comingFromLeft = false;
    bool isFirstLoad = true;
    bool keepsMusic = false;
    bool isSetUpPending = false;
    /// The reader's last two turns since the book started or jumped, which tell the page held ahead.
    std::optional<TurnDirection> lastTurn, turnBeforeLast;
    engine::Subscription pageAtRest;
};
