#pragma once

#include "scene/Drawable.h"
#include "scene/SpriteFrame.h"

namespace engine {

/// A picture, anchored at its centre. It is empty until it is given one.
class Sprite : public Drawable {
public:
    Sprite();

    /// Null when the file is missing (reported) or undecodable (logged).
    static Sprite* fromFile(std::string_view path);
    /// Like fromFile, for a picture that may well be absent: that is not reported.
    static Sprite* fromOptionalFile(std::string_view path);
    /// Null for null.
    static Sprite* fromTexture(Ref<Texture> texture);
    static Sprite* fromFrame(SpriteFrame frame);

    const SpriteFrame& frame() const { return shown; }
    /// The sprite takes the frame's untrimmed size.
    void setFrame(SpriteFrame frame);
    /// Shows the whole file and takes its size. False, and nothing changes, when it cannot be loaded.
    bool setFile(std::string_view path);

    Texture* texture() const { return shown.texture; }
    /// Keeps the texture rectangle and the size.
    void setTexture(Ref<Texture> texture) { shown.texture = std::move(texture); }

    /// In pixels from the texture's top left.
    const Rect& textureRect() const { return shown.rect; }
    /// The sprite takes the rectangle's size.
    void setTextureRect(const Rect& rect);

    /// Flipping mirrors the picture in place, and not the children.
    void setFlippedX(bool flipped) { flippedX = flipped; }
    void setFlippedY(bool flipped) { flippedY = flipped; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Transform textureToLocal() const;

    SpriteFrame shown;
    bool flippedX = false;
    bool flippedY = false;
};

} // namespace engine
