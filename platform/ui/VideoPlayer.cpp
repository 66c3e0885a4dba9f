/*
 * Plays a video by asking a decoder for the picture at the current time and handing it to an
 * overlay node, which draws it. play only marks the player as starting; update then opens the file
 * and, from the next call on, advances the time. Both a normal end and a failure go through
 * finish, which frees the decoder and tells the listener.
 */
#include "ui/VideoPlayer.h"

#include "base/Log.h"
#include "device/Host.h"
#include "files/FileSystem.h"
#include "ui/Picture.h"

#include <limits>

namespace engine {

/// Draws for the player, as the front-most child of its scene.
class VideoPlayer::Overlay : public Node {
public:
    const VideoPlayer* player = nullptr;

private:
    void draw(Renderer& renderer, const Transform& sceneToWorld) override {
        if (!player || !player->picture)
            return;
        Transform toScene;
        // Collects the transforms from the player up to the overlay's parent. A hidden node on the
        // way hides the picture, and running out of parents means the player is not below that
        // scene.
        for (const Node* node = player; node != parent(); node = node->parent()) {
            if (!node || !node->isVisible())
                return;
            toScene = node->localToParent() * toScene;
        }
        drawPicture(renderer, player->picture, player->pictureBox(), Rgba{}, sceneToWorld * toScene);
    }
};

VideoPlayer::VideoPlayer() : overlay(makeRef<Overlay>()) {
    overlay->player = this;
}

VideoPlayer::~VideoPlayer() {
    // The scene may still hold a reference to the overlay, so the overlay must forget the player.
    overlay->player = nullptr;
}

void VideoPlayer::play() {
    state = State::Starting;
}

void VideoPlayer::onEnter() {
    Widget::onEnter();
    scheduleUpdate();
    Node* scene = this;
    while (scene->parent())
        scene = scene->parent();
    // The highest possible order puts the overlay in front of its siblings.
    scene->addChild(overlay, std::numeric_limits<int>::max());
}

void VideoPlayer::onExit() {
    overlay->removeFromParent();
    Widget::onExit();
}

void VideoPlayer::update(float dt) {
    if (state == State::Playing) {
        time += Seconds(dt);
        showFrame();
    } else if (state == State::Starting) {
        if (!open())
            return finish(EventType::Error);
        state = State::Playing;
        time = 0s;
        send(EventType::Playing);
        showFrame();
    }
}

bool VideoPlayer::open() {
    const std::string path = files::fullPath(fileName);
    if (path.empty()) {
        reportMissing(Missing::File, fileName);
        return false;
    }
    decoder = host().createVideoDecoder ? host().createVideoDecoder() : nullptr;
    if (!decoder || !decoder->open(path)) {
        log("Unplayable video: {}", fileName);
        return false;
    }
    frame.emplace(decoder->width(), decoder->height());
    return true;
}

void VideoPlayer::showFrame() {
    const std::size_t bytes = sizeof(Rgba) * frame->width() * frame->height();
    switch (decoder->decode(time, {frame->data(), bytes})) {
    case VideoDecoder::Result::NewFrame:
        // The texture is reused for later pictures, also those of the next video.
        if (picture)
            picture->setImage(*frame);
        else
            picture = Texture::fromImage(*frame);
        break;
    case VideoDecoder::Result::SameFrame:
        break;
    case VideoDecoder::Result::Ended:
        finish(EventType::Completed);
        break;
    case VideoDecoder::Result::Failed:
        log("Damaged video: {}", fileName);
        finish(EventType::Error);
        break;
    }
}

// The player is idle before the listener is called, so a play() from within the callback takes
// effect. `picture` is kept, and the last one stays visible.
void VideoPlayer::finish(EventType event) {
    state = State::Idle;
    decoder.reset();
    frame.reset();
    send(event);
}

void VideoPlayer::send(EventType event) {
    // Calls a copy, since the callback may set another listener.
    if (const Listener callback = listener)
        callback(*this, event);
}

Rect VideoPlayer::pictureBox() const {
    if (!keepsAspectRatio)
        return {{}, size()};
    const Size natural = picture->size();
    // The smaller ratio makes both sides fit. A 400 by 100 picture in a 200 by 100 rectangle is
    // scaled by 0.5 to 200 by 50 and starts at height 25. Needs a picture, which the overlay
    // checks first.
    const float fit = std::min(size().width / natural.width, size().height / natural.height);
    return centeredIn(size(), {natural.width * fit, natural.height * fit});
}

} // namespace engine
