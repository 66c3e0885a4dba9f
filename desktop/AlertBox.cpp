/*
 * Draws a dialog over a page and turns mouse and key events into the index of the chosen button.
 * visit draws the page, lays the box out for the current visible area and then draws it, and
 * answer tests clicks against the boxes of that last layout. The pressed button is remembered
 * between two events, and it also decides which key is drawn darker.
 */
#include "AlertBox.h"

#include "Input.h"
#include "render/Renderer.h"
#include "scene/Screen.h"
#include "ui/Lettering.h"
#include "ui/Picture.h"

namespace desktop {
namespace {

using engine::Rect;
using engine::Rgba;
using engine::Size;
using engine::Vec2;

// Black needs no premultiplying, since its channels are 0 at any alpha.
constexpr Rgba shade{0, 0, 0, 140};
constexpr Rgba paper = engine::premultiplied({246, 242, 233}, 255);
constexpr Rgba key = engine::premultiplied({222, 214, 198}, 255);
constexpr Rgba pressedKey = engine::premultiplied({190, 176, 150}, 255);
constexpr Rgba ink = engine::premultiplied({45, 38, 30}, 255);

// A missing texture counts as height 0, so layOut leaves no room for it.
float heightOf(const engine::Texture* texture) {
    return texture ? texture->size().height : 0;
}

Rect around(Vec2 center, Size size) {
    return {center - size.center(), size};
}

void drawAt(engine::Renderer& renderer, engine::Texture* texture, Vec2 center, const engine::Transform& toWorld) {
    if (texture)
        engine::drawPicture(renderer, texture, around(center, texture->size()), ink, toWorld);
}

} // namespace

std::optional<int> AlertBox::answer(const SDL_Event& event, const Window& window) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE)
        // What a device reports for a dialog dismissed without a button.
        return 0;
    const bool isButton = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    if (!isButton || event.button.button != SDL_BUTTON_LEFT)
        return std::nullopt;

    // The event is in window coordinates and the boxes are in design coordinates, so the point is
    // converted first.
    const auto under = buttonAt(designPointOf(event.button.x, event.button.y, window));
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        // A press beside the buttons stores an empty value, so sliding onto a button before the
        // release does not choose it.
        pressed = under;
        return std::nullopt;
    }
    // A release forgets the press whatever comes of it, so the next click starts clean.
    const auto released = std::exchange(pressed, std::nullopt);
    // Press and release may both have missed, and two empty values compare equal, so `under` is
    // tested first.
    if (!under || released != under)
        return std::nullopt;
    // Takes the button's place in the question, not on the screen, because empty buttons are left
    // out of the row.
    return standin::Alert::indices[buttons[*under].index];
}

// The page is visited first so that the box lies over it. `covered` is a plain pointer, so the
// page has to live through this call.
void AlertBox::visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) {
    if (covered)
        covered->visit(renderer, parentToWorld);
    layOut(engine::visibleSize());
    Node::visit(renderer, parentToWorld);
}

void AlertBox::layOut(Size area) {
    if (area == laidOutFor)
        return;
    laidOutFor = area;

    // For a width of 1000 the margin is 40, the panel 800 and the text 720 wide.
    const float margin = area.width * 0.04f;
    const float width = area.width * 0.8f;
    const float textWidth = width - 2 * margin;
    title = engine::letter(question.title, {.size = area.width / 22}, textWidth);
    message = engine::letter(question.message, {.size = area.width / 26}, textWidth);

    buttons.clear();
    // Buttons without text are skipped, but the others keep their original index: "Yes", "", "No"
    // gives 0 and 2.
    for (std::size_t index = 0; index < question.buttons.size(); ++index)
        if (!question.buttons[index].empty())
            buttons.push_back({static_cast<int>(index), nullptr, {}});
    const float fontSize = area.width / 24;
    const auto count = static_cast<float>(buttons.size());
    // Two buttons in a panel of 800 with margins of 40 get (800 - 120) / 2 = 340 each. With no
    // buttons the division is avoided.
    const float buttonWidth = buttons.empty() ? 0 : (width - margin * (count + 1)) / count;
    float buttonHeight = 2.2f * fontSize;
    for (Button& button : buttons) {
        button.label = engine::letter(question.buttons[button.index], {.size = fontSize}, buttonWidth - margin / 2);
        // The tallest label sets one height for the whole row.
        buttonHeight = std::max(buttonHeight, heightOf(button.label) + margin / 2);
    }

    const float titleHeight = heightOf(title);
    const float messageHeight = heightOf(message);
    const float gap = titleHeight > 0 && messageHeight > 0 ? margin / 2 : 0;
    // The three margins lie above the text, between text and buttons, and below the buttons.
    const float height = titleHeight + gap + messageHeight + buttonHeight + 3 * margin;
    panel = around(area.center(), {width, height});
    titleCenter = {panel.center().x, panel.maxY() - margin - titleHeight / 2};
    messageCenter = {panel.center().x, panel.maxY() - margin - titleHeight - gap - messageHeight / 2};
    // The boxes come last because they stand on the panel's lower edge, which depends on the full
    // height. In an area 1000 wide, two of them start at x 140 and 520.
    for (std::size_t place = 0; place < buttons.size(); ++place)
        buttons[place].box = {
            {panel.minX() + margin + static_cast<float>(place) * (buttonWidth + margin), panel.minY() + margin},
            {buttonWidth, buttonHeight}};
}

std::optional<std::size_t> AlertBox::buttonAt(Vec2 point) const {
    for (std::size_t place = 0; place < buttons.size(); ++place)
        if (buttons[place].box.contains(point))
            return place;
    return std::nullopt;
}

void AlertBox::draw(engine::Renderer& renderer, const engine::Transform& toWorld) {
    renderer.fillRect({{}, laidOutFor}, shade, toWorld);
    renderer.fillRect(panel, paper, toWorld);
    drawAt(renderer, title, titleCenter, toWorld);
    drawAt(renderer, message, messageCenter, toWorld);
    for (std::size_t place = 0; place < buttons.size(); ++place) {
        // An empty `pressed` equals no place. Mouse motion is not looked at, so the key stays dark
        // until the button is released, even when the pointer has left it.
        renderer.fillRect(buttons[place].box, pressed == place ? pressedKey : key, toWorld);
        drawAt(renderer, buttons[place].label, buttons[place].box.center(), toWorld);
    }
}

} // namespace desktop
