#pragma once

#include "actions/Action.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What one node has to do in the frames to come: its actions, timers and per-frame work. Used through Node.
class Agenda {
public:
    static constexpr int noTag = -1;

    /// One frame for every active node: all actions and timers, then all per-frame work in the order it was
    /// scheduled. An action or timer started meanwhile waits for the next frame.
    static void stepAll(float dt);

    explicit Agenda(Node& owner) : node(owner) {}
    Agenda(const Agenda&) = delete;
    Agenda& operator=(const Agenda&) = delete;
    ~Agenda();

    void run(Ref<Action> action, int tag);
    void stopAction(int tag);
    void stopAllActions() { stopEntries({}); }
    /// The node's own actions that are running, timers aside.
    int runningActionCount() const;

    void setTimer(std::string_view key, Seconds interval, bool repeats, std::function<void()> callback);
    void removeTimer(std::string_view key) { stopEntries(key); }

    void setUpdating(bool on);

    void clear();

private:
    class Roster;

    struct Entry {
        Ref<Action> action;
        unsigned run;
        int tag;
        std::string timerKey; ///< Empty for the node's own actions.
        std::uint64_t firstFrame;

        bool isLive() const { return action->isInRun(run); }
    };

    static Roster& acting();
    static Roster& updating();

    void add(Ref<Action> action, int tag, std::string_view timerKey);
    void stopEntries(std::string_view timerKey);
    void advance(float dt);

    Node& node;
    std::vector<Entry> entries;
    int actingSlot = -1;
    int updatingSlot = -1;
};

} // namespace engine
