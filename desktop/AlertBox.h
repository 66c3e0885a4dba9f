#pragma once

#include "Window.h"
#include "render/Texture.h"
#include "scene/Node.h"
#include "standin/JavaServices.h"

#include <optional>

namespace desktop {

/// An alert drawn in the window over the page, so that the book goes on as it does under a device's dialog. The left
/// mouse button or a finger answers it, on release over the button it pressed; Escape closes it as none of them.
class AlertBox : public engine::Node {
public:
    explicit AlertBox(standin::Alert shown) : question(std::move(shown)) {}

    const standin::Alert& alert() const { return question; }

    /// The button index that the event gives, if it answers the alert. The book hears no input while it is up.
    std::optional<int> answer(const SDL_Event& event, const Window& window);

    /// Draws `page` with the box over it, for the renderer's drawFrame.
    void cover(engine::Node* page) { covered = page; }

    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

protected:
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

private:
    struct Button {
        int index;
        engine::Ref<engine::Texture> label;
        engine::Rect box;
    };

    /// Again whenever the visible area changes, since everything is sized by its width.
    void layOut(engine::Size area);
    /// Its place in `buttons`.
    std::optional<std::size_t> buttonAt(engine::Vec2 point) const;

    standin::Alert question;
    engine::Node* covered = nullptr;
    engine::Size laidOutFor;
    engine::Rect panel;
    engine::Ref<engine::Texture> title;
    engine::Ref<engine::Texture> message;
    engine::Vec2 titleCenter;
    engine::Vec2 messageCenter;
    std::vector<Button> buttons;
    std::optional<std::size_t> pressed;
};

} // namespace desktop
