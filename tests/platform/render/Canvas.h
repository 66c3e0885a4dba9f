#pragma once

#include "drive/OffscreenContext.h"
#include "drive/Picture.h"
#include "render/Renderer.h"
#include "scene/DrawNode.h"
#include "scene/Screen.h"
#include "scene/Sprite.h"
#include "support/SceneWithAssets.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// From the sanitizer's runtime, whose allocator mallinfo does not see: what is allocated, less what was freed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

/// A bare scene of 100 by 100 points that is drawn on real pixels.
class Canvas : public SceneWithAssets {
protected:
    using Rgba = engine::Rgba;
    using Paint = std::function<Rgba(int x, int y)>;

    static constexpr int side = 100;
    static constexpr Rgba red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, dark{0, 0, 0}, bright{};
    static constexpr engine::Rect wholeArea{{}, {side, side}};

    void SetUp() override {
        ASSERT_TRUE(context);
        engine::Screen::instance().setFrameSize(wholeArea.size);
        SceneWithAssets::SetUp();
    }

    static drive::Picture shot() {
        engine::Renderer::instance().drawFrame(*engine::Director::instance().root());
        return drive::Picture::ofFramebuffer(side, side);
    }

    /// A sprite from a new file with straight alpha, with its lower left corner at the origin.
    engine::Sprite* painted(int width, int height, const Paint& paint) {
        const std::string name = fmt::format("picture{}.png", ++pictures);
        drive::Picture(width, height, paint).savePng(assets / name);
        engine::Sprite* sprite = engine::Sprite::fromFile(name);
        sprite->setAnchor({});
        return sprite;
    }

    /// Red and green above blue and white.
    static Rgba quarters(int x, int y) { return y >= 10 ? (x < 10 ? red : green) : (x < 10 ? blue : bright); }

    static engine::DrawNode* solid(Rgba color, const engine::Rect& box = wholeArea) {
        auto* node = engine::create<engine::DrawNode>();
        node->addSolidRect(box, color);
        return node;
    }

    /// The middles of the quarters of a 20-point square, in reading order.
    static std::vector<Rgba> quartersAt(const drive::Picture& picture, int x = 0, int y = 0) {
        return {picture.at(x + 5, y + 15), picture.at(x + 15, y + 15), picture.at(x + 5, y + 5),
                picture.at(x + 15, y + 5)};
    }

    static auto isAbout(Rgba wanted) {
        return testing::Truly([wanted](Rgba seen) {
            return std::max({std::abs(seen.r - wanted.r), std::abs(seen.g - wanted.g), std::abs(seen.b - wanted.b)}) <=
                   3;
        });
    }

    /// Bytes that the process has allocated and not freed, the driver's texture storage included.
    static std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        return __sanitizer_get_current_allocated_bytes();
#else
        const auto heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
#endif
    }

    std::unique_ptr<drive::OffscreenContext> context = drive::OffscreenContext::create(side, side);
    int pictures = 0;
};
