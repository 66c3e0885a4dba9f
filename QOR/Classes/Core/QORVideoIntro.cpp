/*
 * Shows a video in a scene of its own while the book manager starts. onEnter() sets up the player
 * and then asks for the manager. The player's events return to videoEventCallback(), which opens
 * the startup page.
 */
#include "Core/QORVideoIntro.h"

#include "Core/Blackout.h"
#include "Core/QORManager.h"
#include "scene/Screen.h"

using namespace engine;

Scene* QORVideoIntro::createScene() {
    auto* scene = create<Scene>();
    scene->addChild(create<QORVideoIntro>());
    return scene;
}

void QORVideoIntro::onEnter() {
    Node::onEnter();

    auto* player = create<QORCustomizedVideoPlayer>();
    player->setFileName("Video/Intro 750x1334.mp4");
    player->setSize(visibleSize());
    player->setPosition(visibleSize().center());
    player->setKeepsAspectRatio(true);
    // Set before play(), so that the callback is there for the first event.
    player->setEventListener(std::bind_front(&QORVideoIntro::videoEventCallback, this));
    player->play();
    addChild(player);

    // The book engine comes up while the video plays.
    QORManager::sharedQORManager();
    addBlackout(*this);
}

void QORVideoIntro::videoEventCallback(VideoPlayer& sender, VideoPlayer::EventType event) {
    // An error counts as an ending, or an unplayable video would leave the reader on this scene.
    if (event != VideoPlayer::EventType::Completed && event != VideoPlayer::EventType::Error)
        return;
    // A video shows above everything, so it would hide the transition.
    sender.setPosition({9000, 9000});
    QORManager::sharedQORManager()->startupPage();
}
