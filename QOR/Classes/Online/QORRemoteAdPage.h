#pragma once

#include "Core/QORPage.h"
#include "Core/QORReader.h"
#include "base/Event.h"
#include "render/Texture.h"

namespace engine {
class Sprite;
}

/// Shows the downloaded ad of the slot that the scene names in its extension data, over the placeholder
/// "background", from the moment its picture is ready. A tap on it opens the ad's link for its quarter of the screen;
/// a swipe turns the page and opens nothing.
class QORRemoteAdPage : public QORPage {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;

protected:
    virtual bool onTouchBegan(engine::Touch& touch);
    virtual void onTouchMoved(engine::Touch&) {}
    virtual void onTouchEnded(engine::Touch& touch);

private:
    /// 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left; the middle lines count as left and bottom.
    static int quadrantOf(engine::Vec2 location);
    void lift();
    void showAd(engine::Ref<engine::Texture> picture);

    std::string slot;
    /// The ad's picture, read, judged and decoded in the background while the placeholder stands.
    engine::Subscription adLoading;
    engine::Sprite* adImage = nullptr;
    bool tapArmed = true;
    bool firstTouch = true;
    int touchesDown = 0;
    int quadrant = 0;
};

using QORRemoteAdPageReader = QORReader<QORRemoteAdPage>;
