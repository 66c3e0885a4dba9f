#pragma once

#include "scene/Scene.h"
#include "ui/VideoPlayer.h"

class QORCustomizedVideoPlayer : public engine::VideoPlayer {};

/// An alternative to the animated intro: a video over black, then the saved page.
class QORVideoIntro : public engine::Node {
public:
    static engine::Scene* createScene();

    void onEnter() override;

    /// Hands over to the book when the video has ended or cannot be played.
    void videoEventCallback(engine::VideoPlayer& sender, engine::VideoPlayer::EventType event);
};
