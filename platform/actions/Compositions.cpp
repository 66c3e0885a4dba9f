// The actions that drive other actions.

#include "actions/Actions.h"

namespace engine {
namespace {

Seconds totalOf(const std::vector<Step>& members) {
    Seconds total{};
    for (const Step& member : members)
        total += member->duration();
    return total;
}

Seconds longestOf(const std::vector<Step>& members) {
    Seconds longest{};
    for (const Step& member : members)
        longest = std::max(longest, member->duration());
    return longest;
}

class Composition : public IntervalAction {
protected:
    // Taking the steps by rvalue reference moves nothing until the body of the call, so the
    // derived classes can measure the same vector in the other argument, whichever is evaluated
    // first.
    Composition(Seconds duration, std::vector<Step>&& steps) : IntervalAction(duration), members(std::move(steps)) {}

    /// Brings a member that began at `begin` up to the given fraction of the whole; true when it has ended.
    bool drive(IntervalAction& member, Seconds begin, float fraction) {
        // With members of 1 s and 3 s, half of the whole is 2 s; the second member began at 1 s,
        // has played 1 s and is sought to 1/3.
        const Seconds played = duration() * fraction - begin;
        // A fraction of 1 ends the member whatever rounding has done to the times.
        if (fraction < 1 && played + timeTolerance < member.duration()) {
            member.seek(std::max(played / member.duration(), 0.f));
            return false;
        }
        // Seeking to the end may run a callback that stops or restarts the member; only the run
        // that was just finished is stopped here.
        const unsigned run = member.runNumber();
        member.seek(1);
        if (member.isInRun(run))
            member.stop();
        return true;
    }

    void onStop() override {
        for (const Step& member : members)
            member->stop();
    }

    const std::vector<Step> members;
};

class Sequence : public Composition {
public:
    explicit Sequence(std::vector<Step> steps) : Composition(totalOf(steps), std::move(steps)) {}

private:
    // `started` equals `current` while the current member still has to start, and is one more once
    // it has.
    void onStart() override {
        current = started = 0;
        currentBegin = {};
    }

    // Ends as many members as the time covers. With members of 1 s, 0 s and 1 s, going straight to
    // 0.75 finishes the first, runs the second and seeks the third to 0.5.
    void onStep(float fraction) override {
        const unsigned run = runNumber();
        while (current < members.size()) {
            IntervalAction& member = *members[current];
            if (started == current) {
                ++started;
                member.start(target());
            }
            // A callback in the member may have stopped or restarted this sequence; the position
            // then belongs to another run and must not be moved on.
            if (!drive(member, currentBegin, fraction) || !isInRun(run))
                return;
            currentBegin += member.duration();
            ++current;
        }
    }

    std::size_t current = 0;
    std::size_t started = 0;
    Seconds currentBegin{};
};

class Group : public Composition {
public:
    explicit Group(std::vector<Step> steps) : Composition(longestOf(steps), std::move(steps)) {}

private:
    void onStart() override {
        for (const Step& member : members)
            member->start(target());
    }

    void onStep(float fraction) override {
        const unsigned run = runNumber();
        // Checked before each member, since a callback in one of them may end the group's run.
        for (const Step& member : members)
            if (isInRun(run))
                drive(*member, 0s, fraction);
    }
};

class Easing : public IntervalAction {
public:
    Easing(Step step, std::function<float(float)> shape)
        : IntervalAction(step->duration()), inner(std::move(step)), curve(std::move(shape)) {}

private:
    void onStart() override { inner->start(target()); }
    // The end skips the curve: its rounded result could fall just short of 1, and the inner step
    // would then not be sure to finish.
    void onStep(float fraction) override { inner->seek(fraction < 1 ? curve(fraction) : 1); }
    void onStop() override { inner->stop(); }

    Step inner;
    std::function<float(float)> curve;
};

class Forever : public Action {
public:
    explicit Forever(Step step) : pass(std::move(step)) {}

    // Carries left-over time into the next pass. With a pass of 0.5 s, 0.4 s elapsed and a frame
    // of 0.7 s, two passes end and the third is sought to 0.2.
    void advance(float dt) override {
        const unsigned run = runNumber();
        const Seconds length = pass->duration();
        elapsed += Seconds(dt);
        while (elapsed + timeTolerance >= length) {
            pass->seek(1);
            // Without this check, a callback that stops the action would see its pass started
            // again.
            if (!isInRun(run))
                return;
            pass->start(target());
            // Subtracting such a length could keep the loop going without end.
            if (length <= timeTolerance)
                return; // A pass of no length runs once a frame.
            elapsed -= length;
        }
        if (elapsed > timeTolerance)
            pass->seek(elapsed / length);
    }

private:
    void onStart() override {
        elapsed = {};
        pass->start(target());
    }
    void onStop() override { pass->stop(); }

    Step pass;
    Seconds elapsed{};
};

constexpr float halfTurn = std::numbers::pi_v<float>;

} // namespace

Step sequence(std::vector<Step> members) {
    return makeRef<Sequence>(std::move(members));
}

Step together(std::vector<Step> members) {
    return makeRef<Group>(std::move(members));
}

Step repeat(const Step& step, int times) {
    // The entries share one action, which works because a sequence ends each member before it
    // starts the next. Zero or fewer times gives an empty sequence.
    return sequence(std::vector<Step>(static_cast<std::size_t>(std::max(times, 0)), step));
}

Ref<Action> repeatForever(Step step) {
    return makeRef<Forever>(std::move(step));
}

Step sineIn(Step step) {
    // The first quarter of a cosine wave, turned over: slow at first, with 0.29 at half time.
    return makeRef<Easing>(std::move(step), [](float t) { return 1 - std::cos(t * halfTurn / 2); });
}

Step sineOut(Step step) {
    return makeRef<Easing>(std::move(step), [](float t) { return std::sin(t * halfTurn / 2); });
}

Step sineInOut(Step step) {
    return makeRef<Easing>(std::move(step), [](float t) { return (1 - std::cos(t * halfTurn)) / 2; });
}

Step easeIn(Step step, float rate) {
    return makeRef<Easing>(std::move(step), [rate](float t) { return std::pow(t, rate); });
}

Step easeInOut(Step step, float rate) {
    // With a rate of 2, a quarter of the time gives 0.125 and three quarters give 0.875.
    return makeRef<Easing>(std::move(step), [rate](float t) {
        return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2;
    });
}

} // namespace engine
