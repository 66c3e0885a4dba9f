#pragma once

#include "device/VideoDecoder.h"
#include "render/Texture.h"
#include "ui/Widget.h"

#include <memory>

namespace engine {

/// Shows the pictures of a video in its rectangle, above everything else in the scene. It plays while on stage.
class VideoPlayer : public Widget {
public:
    enum class EventType { Playing, Completed, Error };
    using Listener = std::function<void(VideoPlayer& sender, EventType event)>;

    VideoPlayer();
    ~VideoPlayer() override;

    void setFileName(std::string_view path) { fileName = path; }
    /// Fits the picture inside the rectangle instead of stretching it.
    void setKeepsAspectRatio(bool keep) { keepsAspectRatio = keep; }
    void setEventListener(Listener eventListener) { listener = std::move(eventListener); }

    /// From the beginning. Its events come in later frames, so the listener may be set afterwards.
    void play();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    class Overlay;
    enum class State { Idle, Starting, Playing };

    bool open();
    void showFrame();
    void send(EventType event);
    void finish(EventType event);
    Rect pictureBox() const;

    std::string fileName;
    bool keepsAspectRatio = false;
    Listener listener;

    State state = State::Idle;
    Seconds time{};
    std::unique_ptr<VideoDecoder> decoder;
    std::optional<Image> frame;
    Ref<Texture> picture;
    Ref<Overlay> overlay;
};

} // namespace engine
