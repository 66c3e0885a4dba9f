#pragma once

#include "base/Object.h"
#include "base/Time.h"

namespace engine {

class Node;

/// Something that a node does over time; see Node::run. An action can be held and run again.
class Action : public Object {
public:
    /// Begins a run, or begins the current one anew without stopping it.
    void start(Node& target);

    /// Ends the run; harmless when there is none. A member of a sequence can be stopped alone: its time still passes.
    void stop();

    /// Moves a running action on by a frame; it stops itself at its end.
    virtual void advance(float dt) = 0;

    bool isRunning() const { return node != nullptr; }

    /// Tells the runs of one action apart: a callback may stop its own action and start it again.
    unsigned runNumber() const { return runs; }
    bool isInRun(unsigned number) const { return isRunning() && runs == number; }

protected:
    /// Valid from onStart to onStop.
    Node& target() const { return *node; }

    virtual void onStart() {}
    /// Exactly once a run, however it ends.
    virtual void onStop() {}

private:
    Node* node = nullptr;
    unsigned runs = 0;
};

/// An action of a known length, which may be 0. Derive from it and override onStep.
class IntervalAction : public Action {
public:
    explicit IntervalAction(Seconds duration) : length(duration > 0s ? duration : 0s) {}

    Seconds duration() const { return length; }

    void advance(float dt) final;

    /// Steps a running action to a fraction of its length: how sequences, groups and easings drive their members.
    void seek(float fraction);

protected:
    /// The last step of a run that reaches its end has the fraction 1.
    virtual void onStep(float fraction) = 0;

private:
    Seconds length;
    std::chrono::duration<double> elapsed{};
    unsigned timedRun = 0;
};

/// An action that can be a member of a sequence, a group or an easing.
using Step = Ref<IntervalAction>;

} // namespace engine
