#pragma once

#include "render/Texture.h"
#include "ui/Widget.h"

#include <optional>

namespace engine {

/// A picture to press, with an optional title. It takes touches from the start, also at opacity 0.
class Button : public Widget {
public:
    explicit Button(std::string_view image = {});

    std::string description() const override { return "Button"; }

    /// The button takes the picture's size, which is 0 when the file is missing (reported).
    void setImage(std::string_view path);
    void setPressedImage(std::string_view path);
    void setDisabledImage(std::string_view path);

    /// Whether a button without a pressed image grows a little under the finger. It does by default.
    void setZoomsWhenPressed(bool zoom) { look.zooms = zoom; }

    const std::string& title() const { return look.title; }
    void setTitle(std::string_view title);
    /// Without a font size, titles are half as high as the button.
    void setTitleStyle(std::optional<float> fontSize, Color color);
    Color titleColor() const { return look.titleColor; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
    void onSizeChanged() override { reletter(); }

    Widget* createCloneInstance() const override { return create<Button>(); }
    void copySpecialProperties(const Widget& model) override { look = static_cast<const Button&>(model).look; }

private:
    void reletter();

    struct {
        Ref<Texture> normal;
        Ref<Texture> pressed;
        Ref<Texture> disabled;
        bool zooms = true;
        std::string title;
        std::optional<float> titleSize;
        Color titleColor = black;
        Ref<Texture> letters;
    } look;
};

} // namespace engine
