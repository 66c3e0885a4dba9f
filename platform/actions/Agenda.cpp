/*
 * Steps the active nodes once per frame. One roster lists the agendas with actions or timers, the
 * other those with per-frame work, and stepAll walks them in that order. Timers are ordinary
 * actions stored with a key, so both kinds start, advance and end by the same path. Stopping only
 * ends an action's run; its entry stays behind, no longer live, until advance sweeps it out.
 */
#include "actions/Agenda.h"

#include "actions/Actions.h"
#include "scene/Node.h"

namespace engine {
namespace {

// An action added between frames 7 and 8 gets firstFrame 8 and runs in the next step; one added
// during frame 8 gets 9 and waits.
std::uint64_t frame = 0;

} // namespace

/// Agendas in the order they joined. They may join and leave during a walk.
class Agenda::Roster {
public:
    explicit Roster(int Agenda::*slotOfMember) : slot(slotOfMember) {}

    void join(Agenda& agenda) {
        if (agenda.*slot >= 0)
            return;
        agenda.*slot = static_cast<int>(members.size());
        members.push_back(&agenda);
    }

    // Leaves a null instead of erasing, so that a walk in progress keeps its indexes.
    void leave(Agenda& agenda) {
        if (agenda.*slot >= 0)
            members[std::exchange(agenda.*slot, -1)] = nullptr;
    }

    template <class Visit>
    void forEachActive(Visit visit) {
        closeGaps();
        // The count is fixed first, so agendas that join during the walk are not visited in it.
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (Agenda* agenda = members[i]; agenda && agenda->node.isActive()) {
                // A callback may drop the last other reference to the node; this one lasts until
                // the visit ends.
                const Ref<Node> held = &agenda->node;
                visit(*agenda);
            }
        }
    }

private:
    // Renumbers the slots as it closes up: [A, null, C] becomes [A, C], and the slot of C goes
    // from 2 to 1.
    void closeGaps() {
        if (std::erase(members, nullptr) > 0)
            for (int i = 0; Agenda * agenda : members)
                agenda->*slot = i++;
    }

    int Agenda::*slot;
    std::vector<Agenda*> members;
};

Agenda::Roster& Agenda::acting() {
    // Never destroyed, so agendas that go during static destruction can still leave.
    static auto& roster = *new Roster(&Agenda::actingSlot);
    return roster;
}

Agenda::Roster& Agenda::updating() {
    static auto& roster = *new Roster(&Agenda::updatingSlot);
    return roster;
}

void Agenda::stepAll(float dt) {
    ++frame;
    acting().forEachActive([dt](Agenda& agenda) { agenda.advance(dt); });
    updating().forEachActive([dt](Agenda& agenda) { agenda.node.update(dt); });
}

Agenda::~Agenda() {
    acting().leave(*this);
    updating().leave(*this);
}

void Agenda::advance(float dt) {
    // By index, and only here are entries erased: callbacks add and stop entries while this runs.
    for (std::size_t i = 0; i < entries.size() && node.isActive(); ++i)
        if (entries[i].isLive() && entries[i].firstFrame <= frame)
            entries[i].action->advance(dt);

    std::erase_if(entries, [](const Entry& entry) { return !entry.isLive(); });
    if (entries.empty())
        acting().leave(*this);
}

void Agenda::add(Ref<Action> action, int tag, std::string_view timerKey) {
    // Ends any earlier run of the same action; the number read after the start ties the entry to
    // the new run.
    action->stop();
    action->start(node);
    const unsigned run = action->runNumber();
    entries.push_back({std::move(action), run, tag, std::string(timerKey), frame + 1});
    acting().join(*this);
}

void Agenda::run(Ref<Action> action, int tag) {
    if (action)
        add(std::move(action), tag, {});
}

void Agenda::stopAction(int tag) {
    const auto found =
        std::ranges::find_if(entries, [tag](const Entry& entry) { return entry.tag == tag && entry.isLive(); });
    // Of several live entries with one tag, only the earliest added stops.
    if (tag != noTag && found != entries.end())
        found->action->stop();
}

void Agenda::setTimer(std::string_view key, Seconds interval, bool repeats, std::function<void()> callback) {
    removeTimer(key);
    const Step tick = after(interval, std::move(callback));
    add(repeats ? repeatForever(tick) : Ref<Action>(tick), noTag, key);
}

void Agenda::stopEntries(std::string_view timerKey) {
    for (std::size_t i = 0, count = entries.size(); i < count; ++i)
        if (entries[i].timerKey == timerKey && entries[i].isLive())
            entries[i].action->stop();
}

int Agenda::runningActionCount() const {
    return static_cast<int>(
        std::ranges::count_if(entries, [](const Entry& entry) { return entry.timerKey.empty() && entry.isLive(); }));
}

void Agenda::setUpdating(bool on) {
    if (on)
        updating().join(*this);
    else
        updating().leave(*this);
}

void Agenda::clear() {
    for (std::size_t i = 0, count = entries.size(); i < count; ++i)
        if (entries[i].isLive())
            entries[i].action->stop();
    setUpdating(false);
}

} // namespace engine
