/*
 * Picks a sprite's picture from the fraction of the animation played.
 */
#include "actions/FrameAnimation.h"

#include "scene/Sprite.h"

namespace engine {
namespace {

class FrameAnimation : public IntervalAction {
public:
    FrameAnimation(std::vector<SpriteFrame> pictures, Seconds frameTime)
        : IntervalAction(frameTime * pictures.size()), frames(std::move(pictures)) {}

private:
    void onStep(float fraction) override {
        auto* sprite = dynamic_cast<Sprite*>(&target());
        // The clamp below needs at least one frame, or its upper bound would be under its lower.
        if (!sprite || frames.empty())
            return;
        const auto count = static_cast<float>(frames.size());
        // Of four frames, 0.5 shows index 2; 1 would give 4 and is held at 3.
        sprite->setFrame(frames[static_cast<std::size_t>(std::clamp(fraction * count, 0.0f, count - 1))]);
    }

    std::vector<SpriteFrame> frames;
};

} // namespace

Step animate(std::vector<SpriteFrame> frames, Seconds frameTime) {
    return makeRef<FrameAnimation>(std::move(frames), frameTime);
}

} // namespace engine
