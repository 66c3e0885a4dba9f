#pragma once

#include "Core/QORManager.h"

/// The root node of a page's scene file. Its entry re-arms turning and swiping and resets the next transition, so an
/// override makes its own choices after calling the base.
class QORPage : public engine::Node {
public:
    bool init() override;
    void onEnter() override;
    void onExitTransitionStarted() override;
    void update(float dt) override;

    virtual void fadeMusicDidEnd() {}
    virtual void showMenu();

    /// What the arrows and a swipe ask for. A page overrides them to stage or delay a turn.
    virtual void turnForwardPage() { turn(TurnDirection::Forward); }
    virtual void turnBackPage() { turn(TurnDirection::Back); }

    void turnFlashOff();

protected:
    /// Really turns, whatever the overrides do, and returns whether the book manager accepted it. To know
    /// beforehand, ask QORManager::canTurn.
    bool turn(TurnDirection direction);

    /// True from the moment a turn, a jump or a reload has chosen another page.
    bool isLeaving() const { return manager->currentPage != this; }

    QORManager* const manager = QORManager::sharedQORManager();
};
