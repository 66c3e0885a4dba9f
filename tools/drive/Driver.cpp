/*
 * Starts the book, finds its nodes and turns its pages by tapping the arrows. Progress is a count:
 * launch subscribes reportPage to scene entries, reportPage raises pagesEntered, and the waits
 * compare it with the value they captured at their start. Nodes are looked up afresh in the
 * running scene at each call, so no page pointer is kept across a turn.
 */
#include "drive/Driver.h"

#include "Core/QORNativeAlert.h"
#include "Core/QORPage.h"
#include "base/Log.h"
#include "files/Settings.h"

namespace drive {

using engine::Director;
using engine::Node;
using engine::Seconds;

namespace {

Node* pageOf(const engine::Scene* scene) {
    return scene && !scene->children().empty() ? dynamic_cast<QORPage*>(scene->children().front().get()) : nullptr;
}

Node* firstNamed(Node& node, std::string_view name) {
    if (node.name() == name)
        return &node;
    // Depth first: a match deep below the first child wins over a second child of that name.
    for (Node* child : node.children())
        if (Node* found = firstNamed(*child, name))
            return found;
    return nullptr;
}

} // namespace

std::optional<std::string> Driver::launch(const Settings& settings) {
    for (const auto& [key, value] : settings)
        engine::settings().set(key, value);
    // Subscribed before the launch, so that a scene entered during it is counted too.
    sceneEntries = Director::instance().sceneEntering.subscribe([this](engine::Scene& scene) { reportPage(scene); });
    activity.emplace().launch();
    return activity->failure();
}

void Driver::reportPage(const engine::Scene& scene) {
    const Node* entering = pageOf(&scene);
    if (!entering)
        return;
    ++pagesEntered;
    engine::trace("page", "{} {} {}", engine::className(typeid(*entering)),
                  engine::settings().value("currentChapter").asInt(), engine::settings().value("currentPage").asInt());
}

bool Driver::awaitPage(Seconds limit) {
    // A page that entered before this call does not count, so waiting after the entry runs on to
    // the next page or the limit.
    return waitUntil([this, before = pagesEntered] { return pagesEntered > before; }, limit);
}

bool Driver::awaitRest(Seconds limit) {
    const Director& director = Director::instance();
    return waitUntil([&] { return page() && !director.isInTransition() && !director.isReplacementPending(); }, limit);
}

bool Driver::readOn(Seconds limit) {
    return turnWith("rightButton", limit);
}

bool Driver::readBack(Seconds limit) {
    return turnWith("leftButton", limit);
}

bool Driver::turnWith(std::string_view button, Seconds limit) {
    constexpr Seconds patience = 0.5s;
    const auto hasTurned = [this, before = pagesEntered] { return pagesEntered > before; };
    for (Seconds waited{}; waited < limit; waited += patience) {
        // A press that found its button counts as one frame, taken off the wait to keep the rounds
        // even. With a limit of 1.2 s the rounds are 0.5, 0.5 and 0.2 s.
        const Seconds pressing(press(button) ? 1.0f / frameRate : 0);
        if (waitUntil(hasTurned, std::min(patience, limit - waited) - pressing))
            return true;
    }
    return false;
}

bool Driver::press(std::string_view name) {
    const Node* node = nodeNamed(name);
    if (node)
        tap(*node);
    return node != nullptr;
}

bool Driver::dismissAlert(int buttonIndex) {
    if (java->alerts.empty())
        return false;
    // Copied because pop_back destroys the entry, which goes before the book is told.
    const std::string id = java->alerts.back().id;
    java->alerts.pop_back();
    QORNativeAlert::alertDidDismiss(id, buttonIndex);
    // The book hears of it in the next frame.
    step();
    return true;
}

Node* Driver::page() {
    return pageOf(Director::instance().runningScene());
}

Node* Driver::nodeAt(std::string_view path) {
    return !page() || path == "." ? page() : page()->find(path);
}

Node* Driver::nodeNamed(std::string_view name) {
    Node* scene = Director::instance().runningScene();
    return scene ? firstNamed(*scene, name) : nullptr;
}

} // namespace drive
