#include "drive/Monkey.h"

#include "Menu/QORMenu.h"
#include "scene/Screen.h"
#include "skeleton/Skeleton.h"

namespace drive {

using engine::Seconds;
using engine::Vec2;

void Monkey::play(Seconds time) {
    const Seconds end = driver.elapsed() + time;
    while (driver.elapsed() < end)
        act();
}

void Monkey::fidget(int acts) {
    // Nothing that leaves the page or covers it: the caller turns it. A tap on an element is what starts most of
    // a page's reactions.
    static constexpr std::array onThePage{&Monkey::tap,  &Monkey::tapAnElement,   &Monkey::tapAnElement,
                                          &Monkey::hold, &Monkey::severalFingers, &Monkey::cancelled,
                                          &Monkey::pause};
    staysOnThePage = true;
    for (int done = 1; done < acts; ++done)
        (this->*onThePage[between(0, int{onThePage.size()} - 1)])();
    if (chance(0.5f)) {
        driver.tap(onAnElement());
        driver.wait(seconds(0, 1.5f));
    } else {
        (this->*onThePage[between(0, int{onThePage.size()} - 1)])();
    }
    staysOnThePage = false;
}

void Monkey::settle() {
    while (driver.dismissAlert(-2)) {
    }
    QORMenu& menu = *QORMenuScene::sharedQORMenuScene();
    for (int tries = 0; tries < 5 && !menu.isClosed(); ++tries) {
        press("closeMenuButton");
        driver.waitUntil([&] { return menu.isClosed(); }, 2s);
    }
}

Monkey::Left Monkey::leave(TurnDirection way, Departure how, Seconds patience) {
    leavingFrom = Driver::position();
    // In frames after the turn began: 0 is before the page is replaced, 1 as the next page enters; -1 at rest.
    const std::array moments{0, 1, between(2, 60), -1};
    const int liftAfter = moments[between(0, int{moments.size()} - 1)];
    staysOnThePage = true;
    bool held = false;
    const Seconds called = driver.elapsed();
    if (how.holding && !how.bySwipe) {
        holdOn();
        held = true;
    }
    // A swipe asks as it ends.
    int swipeFrames = between(6, 24);
    const Seconds lead = how.bySwipe ? Seconds(static_cast<float>(swipeFrames) / Driver::frameRate) : Seconds{0};
    for (; driver.elapsed() < called + how.after - lead && !hasTurned(); driver.step()) {
    }
    bool unasked = hasTurned();
    asked = 0;
    const Seconds firstAsk = driver.elapsed();
    while (!hasTurned() && driver.elapsed() < firstAsk + patience) {
        ++asked;
        // A staged page takes its time over the swipes as over the arrows; one that ignores them gets the arrow.
        if (how.bySwipe && driver.elapsed() < firstAsk + patience / 2) {
            unasked = swipeAcross(way, how.holding && !held, std::exchange(swipeFrames, between(6, 24)));
            held = how.holding;
        } else {
            unasked = pressArrow(way);
        }
        for (int frame = 0; frame < Driver::frameRate / 2 && !hasTurned(); ++frame)
            driver.step();
        // A page may keep its turn until the finger is off it.
        if (held && !hasTurned() && driver.elapsed() - firstAsk > 2s) {
            letGo();
            held = false;
        }
    }
    staysOnThePage = false;
    if (held && (!hasTurned() || liftAfter >= 0)) {
        driver.step(hasTurned() ? liftAfter : 0);
        letGo();
        held = false;
    }
    const bool atRest = hasTurned() && driver.awaitRest(patience);
    if (held)
        letGo();
    return !atRest ? Left::Not : unasked ? Left::OfItsOwnAccord : Left::AsAsked;
}

/// The book model moves on as soon as a turn is chosen, before the next page is built.
bool Monkey::hasTurned() const {
    return Driver::position() != leavingFrom;
}

/// Whether the page went before the finger lifted.
bool Monkey::pressArrow(TurnDirection way) {
    const engine::Node* arrow = Driver::nodeNamed(way == TurnDirection::Forward ? "rightButton" : "leftButton");
    if (!arrow)
        return false;
    driver.down(Driver::centerOf(*arrow));
    driver.step();
    const bool gone = hasTurned();
    driver.up();
    return gone;
}

/// Nearly the whole width and quick, as the longest swipe that any page asks for. A held finger joins on the way.
/// Whether the page went before the swipe ended.
bool Monkey::swipeAcross(TurnDirection way, bool holding, int frames) {
    const engine::Size screen = engine::Screen::instance().visibleSize();
    const bool forwards = way == TurnDirection::Forward;
    Vec2 from;
    do {
        from = {screen.width * (forwards ? 0.985f : 0.015f), screen.height * between(0.2f, 0.8f)};
    } while (onAControl(from));
    const Vec2 to{screen.width * (forwards ? 0.015f : 0.985f), from.y + between(-40.0f, 40.0f)};
    const int joining = between(1, frames - 1);
    driver.down(from);
    for (int frame = 1; frame <= frames; ++frame) {
        driver.step();
        driver.move(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
        if (holding && frame == joining)
            driver.down(somewhere(), holdingFinger);
    }
    const bool gone = hasTurned();
    driver.up();
    return gone;
}

/// A finger put down on the page that rests there, wandering a little, and stays.
void Monkey::holdOn() {
    const Vec2 start = somewhere();
    driver.down(start, holdingFinger);
    for (int frames = between(0, 90); frames > 0; --frames) {
        driver.step();
        if (chance(0.2f))
            driver.move(near(start, 30), holdingFinger);
    }
}

void Monkey::letGo() {
    if (chance(0.25f))
        driver.cancel(holdingFinger);
    else
        driver.up(holdingFinger);
}

void Monkey::act() {
    struct Odds {
        int percent;
        void (Monkey::*act)();
    };
    static constexpr std::array acts{
        Odds{12, &Monkey::tap},       Odds{13, &Monkey::tapSomething},   Odds{10, &Monkey::hold},
        Odds{20, &Monkey::swipe},     Odds{10, &Monkey::severalFingers}, Odds{8, &Monkey::cancelled},
        Odds{7, &Monkey::toggleMenu}, Odds{5, &Monkey::awayAndBack},     Odds{5, &Monkey::longFrame},
        Odds{10, &Monkey::pause}};
    int roll = between(0, 99);
    for (const Odds& odds : acts) {
        if ((roll -= odds.percent) < 0) {
            (this->*odds.act)();
            return;
        }
    }
}

Vec2 Monkey::anywhere() {
    const engine::Size screen = engine::Screen::instance().visibleSize();
    for (;;) {
        // A little past the edges too, where a finger may well land.
        const Vec2 point{between(-20.0f, screen.width + 20), between(-20.0f, screen.height + 20)};
        if (!staysOnThePage || !onAControl(point))
            return point;
    }
}

bool Monkey::onAControl(Vec2 point) {
    return std::ranges::any_of(std::array{"leftButton", "rightButton", "menuButton"}, [&](const char* name) {
        const engine::Node* control = Driver::nodeNamed(name);
        if (!control || !control->parent())
            return false;
        const engine::Rect box = control->boundingBox();
        const Vec2 low = control->parent()->toWorld(box.origin);
        const Vec2 high = control->parent()->toWorld({box.maxX(), box.maxY()});
        return engine::Rect::between(low, high).contains(point);
    });
}

Vec2 Monkey::near(Vec2 point, float reach) {
    return point + Vec2{between(-reach, reach), between(-reach, reach)};
}

void Monkey::tap() {
    driver.tap(anywhere());
    driver.step(between(0, 20));
}

void Monkey::tapSomething() {
    driver.tap(somewhere());
    driver.step(between(0, 20));
}

void Monkey::tapAnElement() {
    driver.tap(onAnElement());
    driver.step(between(0, 20));
}

/// Often where something is drawn, since that is where a reader's finger goes.
Vec2 Monkey::somewhere() {
    std::vector<const engine::Node*> shown;
    const std::function<void(const engine::Node&)> gather = [&](const engine::Node& node) {
        if (!node.isVisible())
            return;
        shown.push_back(&node);
        for (const engine::Node* child : node.children())
            gather(*child);
    };
    if (const engine::Node* scene = engine::Director::instance().runningScene())
        gather(*scene);
    if (shown.empty() || chance(0.3f))
        return anywhere();
    const Vec2 point = Driver::centerOf(*shown[between(0, static_cast<int>(shown.size()) - 1)]);
    return staysOnThePage && onAControl(point) ? anywhere() : point;
}

/// Where one of the page's elements would take a tap: in the box, on screen, of a node that hears touches itself or
/// of one below it, such as its skeleton or a touch zone, and in one of a skeleton's hit zones when it has them. The
/// page itself hears every touch, so it does not count.
Vec2 Monkey::onAnElement() {
    engine::Node* page = Driver::page();
    if (!page)
        return somewhere();
    const engine::Size size = engine::Screen::instance().visibleSize();
    const engine::Rect screen{{0, 0}, size};
    std::vector<std::pair<const engine::Node*, engine::Rect>> targets;
    std::vector<engine::Ref<engine::TouchListener>> listeners;
    const auto listenerCount = [&](engine::Node& node) {
        listeners.clear();
        node.collectListeners(listeners);
        return listeners.size();
    };
    const std::function<void(engine::Node&, bool)> gather = [&](engine::Node& node, bool heard) {
        if (!node.isVisible())
            return;
        std::size_t below = 0;
        for (engine::Node* child : node.children())
            below += listenerCount(*child);
        heard = heard || (&node != page && listenerCount(node) > below);
        if (heard && node.parent()) {
            const engine::Rect box = node.boundingBox();
            const Vec2 a = node.parent()->toWorld(box.origin);
            const Vec2 b = node.parent()->toWorld({box.maxX(), box.maxY()});
            const engine::Rect world = engine::Rect::between({std::min(a.x, b.x), std::min(a.y, b.y)},
                                                             {std::max(a.x, b.x), std::max(a.y, b.y)});
            if (world.size.width > 1 && world.size.height > 1 && world.maxX() > 0 && world.minX() < size.width &&
                world.maxY() > 0 && world.minY() < size.height)
                targets.emplace_back(&node, world);
        }
        for (engine::Node* child : node.children())
            gather(*child, heard);
    };
    gather(*page, false);
    for (int tries = 0; tries < 5 && !targets.empty(); ++tries) {
        const auto& [node, box] = targets[between(0, static_cast<int>(targets.size()) - 1)];
        Vec2 point = chance(0.5f) ? box.center() : within(box);
        if (const auto* skeleton = dynamic_cast<const engine::Skeleton*>(node)) {
            for (int aim = 0; aim < 8 && skeleton->hitZoneAt(skeleton->toLocal(point)).empty(); ++aim)
                point = within(box);
        }
        if (screen.contains(point) && !(staysOnThePage && onAControl(point)))
            return point;
    }
    return somewhere();
}

Vec2 Monkey::within(engine::Rect box) {
    return {between(box.minX(), box.maxX()), between(box.minY(), box.maxY())};
}

/// A finger that rests and wanders a little; the menu or a long frame may come while it is down.
void Monkey::hold() {
    const Vec2 start = somewhere();
    driver.down(start);
    for (int frames = between(10, 150); frames > 0; --frames) {
        if (chance(0.01f))
            longFrame();
        else
            driver.step();
        if (chance(0.2f))
            driver.move(near(start, 30));
        if (!staysOnThePage && chance(0.005f))
            toggleMenu();
    }
    if (chance(0.2f))
        driver.cancel();
    else
        driver.up();
}

/// Some across the page, which may turn it.
void Monkey::swipe() {
    const Vec2 from = anywhere();
    const float across = engine::Screen::instance().visibleSize().width * between(-0.8f, 0.8f);
    const int kind = between(0, 2);
    const Vec2 to = kind == 0 ? anywhere() : kind == 1 ? near(from, 300) : near(from + Vec2{across, 0}, 50);
    driver.swipe(from, to, seconds(0.02f, 0.8f));
    driver.step(between(0, 30));
}

/// Two to five fingers, put down and lifted in no particular order.
void Monkey::severalFingers() {
    const int count = between(2, 5);
    std::vector<Vec2> at;
    for (int finger = 0; finger < count; ++finger) {
        at.push_back(somewhere());
        driver.down(at.back(), finger);
        driver.step(between(0, 3));
    }
    for (int frames = between(1, 60); frames > 0; --frames) {
        const int finger = between(0, count - 1);
        at[finger] = near(at[finger], 40);
        driver.move(at[finger], finger);
        driver.step();
    }
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::shuffle(order, random);
    for (const int finger : order) {
        if (chance(0.15f))
            driver.cancel(finger);
        else
            driver.up(finger);
        driver.step(between(0, 2));
    }
}

void Monkey::cancelled() {
    Vec2 at = anywhere();
    driver.down(at);
    for (int frames = between(0, 30); frames > 0; --frames) {
        driver.step();
        driver.move(at = near(at, 50));
    }
    driver.cancel();
    driver.step(between(0, 10));
}

/// With a finger of its own, so that it can come while another is down.
void Monkey::press(std::string_view name) {
    if (const engine::Node* node = Driver::nodeNamed(name)) {
        driver.down(Driver::centerOf(*node), menuFinger);
        driver.step();
        driver.up(menuFinger);
    }
}

void Monkey::toggleMenu() {
    press(QORMenuScene::sharedQORMenuScene()->isOpen() ? "closeMenuButton" : "menuButton");
    // Sometimes in the middle of its animation.
    driver.step(between(0, 100));
}

void Monkey::awayAndBack() {
    driver.background();
    if (chance(0.3f))
        longFrame();
    else
        driver.step(between(0, 60));
    driver.foreground();
}

void Monkey::longFrame() {
    driver.longFrame(seconds(0.5f, 2.0f));
}

void Monkey::pause() {
    if (chance(0.3f))
        driver.tilt({between(-1.0f, 1.0f), between(-1.0f, 1.0f)});
    if (chance(0.2f))
        driver.dismissAlert(chance(0.5f) ? -1 : -2);
    driver.wait(seconds(0, 1.5f));
}

} // namespace drive
