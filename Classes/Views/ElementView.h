#pragma once

#include "Performer.h"
#include "Utils/QORSpine.h"
#include "scene/Director.h"

#include <functional>
#include <memory>

/// A call back to the page, which sets it once the view has entered. Calling it while unset does nothing.
class PageCallback {
public:
    void set(std::function<void()> callback) { call = std::move(callback); }
    void operator()() const {
        if (call)
            call();
    }

private:
    std::function<void()> call;
};

/// The base of every page element: a skeleton, loaded on entering, when the node has its name.
///
/// A mask or a parallax widget makes its views enter twice. An entry rebuilds the skeleton and resets no flag or
/// callback; a sound loaded on entering replaces, and so releases, the one loaded before.
template <class Base>
class ElementViewOn : public Performer<Base> {
public:
    /// Draws the skeleton's bones and slots over it, as the making-of pages show.
    void setDebugEnabled(bool enabled) {
        spine->setDebugBones(enabled);
        spine->setDebugSlots(enabled);
    }

protected:
    /// Replaces the skeleton by the named one, above the view's other children.
    void loadSkeleton(std::string_view name) {
        spine->removeFromParent();
        engine::Skeleton* loaded = QORSpine::loadSpineNamed(name);
        spine = loaded ? loaded : engine::create<engine::Skeleton>();
        this->addChild(spine);
    }

    /// Whether the view has entered and found its skeleton. Before that, an act does nothing at all.
    bool hasSkeleton() const { return !spine->isEmpty(); }

    /// Starts an act if the view is ready and has its skeleton, and disarms it. Says whether the act may run.
    bool takeReady() { return hasSkeleton() && std::exchange(ready, false); }
    /// Ready again when this entry ends: replaced, followed by its queue, or run out.
    void rearmAtEnd(const engine::TrackEntry& entry) {
        entry.onEnd([this] { ready = true; });
    }
    /// Ready again after a fixed wait.
    void rearmAfter(engine::Seconds wait) {
        this->run(engine::after(wait, [this] { ready = true; }));
    }
    /// The common act: the reaction once, then the rest looping; ready again as the rest takes over.
    engine::TrackEntry react(int track, std::string_view reaction, std::string_view rest) {
        engine::TrackEntry entry = spine->play(track, reaction);
        spine->queueLoop(track, rest);
        rearmAtEnd(entry);
        return entry;
    }

    /// Calls `done` when the entry ends. Without an entry (the skeleton lacks the animation, or the view its
    /// skeleton) nothing would, and a page that waits for it would wait for good: `done` then comes in the next frame,
    /// never inside this call, since the caller may still have its own state to set.
    void whenEnded(const engine::TrackEntry& entry, std::function<void()> done) {
        if (entry)
            entry.onEnd(std::move(done));
        else
            callAfter(engine::Seconds(0), std::move(done));
    }
    /// The same for a keyed event of the entry. An animation that lacks the event has it heard as the entry ends.
    void whenEvent(const engine::TrackEntry& entry, std::string event, std::function<void()> done) {
        if (entry)
            entry.onEvent(std::move(event), std::move(done));
        else
            callAfter(engine::Seconds(0), std::move(done));
    }
    /// Calls `done` after `wait`, in the next frame at the soonest, on the view, which drops the call when it leaves.
    /// A stand-in for a view that the scene lacks never enters the stage, so the running scene holds the call, and
    /// drops it once the stand-in is gone: that scene may be the next page, running on after this one is freed.
    void callAfter(engine::Seconds wait, std::function<void()> done) {
        const bool onStage = this->isOnStage();
        engine::Node* runner = onStage ? static_cast<engine::Node*>(this) : engine::Director::instance().runningScene();
        if (!runner)
            return;
        if (!onStage)
            done = [alive = std::weak_ptr<const bool>(lifetime), done = std::move(done)] {
                if (!alive.expired())
                    done();
            };
        runner->run(wait > engine::Seconds(0) ? engine::after(wait, std::move(done)) : engine::call(std::move(done)));
    }

    /// Where the finger is, in the view's own space.
    engine::Vec2 locationOf(const engine::Touch& touch) const { return this->toLocal(touch.location()); }

    /// Whether the finger is in the box of a child: a zone from the scene file, or the skeleton.
    bool hits(const engine::Node* child, const engine::Touch& touch) const {
        return child && child->parent() && child->boundingBox().contains(locationOf(touch));
    }
    bool hitsSkeleton(const engine::Touch& touch) const { return hits(spine, touch); }
    /// The named child's box when the scene gives the view one, else the skeleton's.
    bool hitsChildOrSkeleton(std::string_view child, const engine::Touch& touch) const {
        const engine::Node* zone = this->find(child);
        return zone ? hits(zone, touch) : hitsSkeleton(touch);
    }
    /// The part whose hit zone ("hit_<part>") holds the finger, first in slot order; empty when none does. A zone
    /// without an underscore names its part whole.
    std::string partAt(const engine::Touch& touch) const {
        const std::string zone = spine->hitZoneAt(spine->toLocal(touch.location()));
        const std::size_t underscore = zone.find('_');
        return underscore == std::string::npos ? zone : zone.substr(underscore + 1);
    }

    /// Never null: before the entry, or without its files, it is empty and ignores what it is told.
    engine::Ref<engine::Skeleton> spine = engine::makeRef<engine::Skeleton>();
    /// Set from the start; an act clears it with takeReady, and a re-arm sets it again.
    bool ready = true;

private:
    /// Expires with the view; what outlives it asks this before calling into it.
    std::shared_ptr<const bool> lifetime = std::make_shared<const bool>(true);
};

using ElementView = ElementViewOn<engine::Node>;
