#pragma once

#include "Core/QORReader.h"
#include "base/Event.h"
#include "render/Texture.h"
#include "scene/Node.h"

class QORManager;
class QORInAppCampaignManager;

/// The campaign's saved picture before the book: the first touch opens the campaign's link, a later one, or the
/// close button, goes on to the reading position.
class QORAdPage : public engine::Node {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;

protected:
    virtual bool onTouchBegan(engine::Touch& touch);

private:
    void showPicture(engine::Ref<engine::Texture> picture);

    /// The saved picture, read, judged and decoded in the background while the placeholder stands empty.
    engine::Subscription pictureLoading;
    QORManager* bookManager = nullptr;
    QORInAppCampaignManager* campaignManager = nullptr;
    bool firstTouch = true;
};

using QORAdPageReader = QORReader<QORAdPage>;
