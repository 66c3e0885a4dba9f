/*
 * Carries work between threads: a locked mailbox that the main thread empties, and one background
 * thread fed through InTurn. Both kinds of work hold a BackgroundWork, whose constructors and
 * destructor keep the atomic count that isUnderWay reads.
 */
#include "base/MainThread.h"

#include "base/InTurn.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Posted {
    std::function<void()> work;
    BackgroundWork unfinished;
};

struct Mailbox {
    std::mutex mutex;
    std::vector<Posted> posted;
};

Mailbox& mailbox() {
    // Never destroyed: worker threads may still post while the process exits.
    static auto& instance = *new Mailbox;
    return instance;
}

std::atomic<int> worksUnderWay = 0;

} // namespace

void postToMainThread(std::function<void()> work) {
    const std::lock_guard lock(mailbox().mutex);
    mailbox().posted.push_back({std::move(work), {}});
}

void runPostedWork() {
    std::vector<Posted> due;
    {
        const std::lock_guard lock(mailbox().mutex);
        // Taking the whole batch lets the work run without the lock, so it may post again; what it
        // posts waits for the next call.
        due.swap(mailbox().posted);
    }
    for (const Posted& posted : due)
        posted.work();
}

void runInBackground(std::function<void()> work) {
    // Never destroyed: its thread may be at work while the process exits.
    static auto& background = *new InTurn;
    // Shared, so that the work is still here to run if add fails and drops the function it was
    // given.
    const auto errand = std::make_shared<const std::function<void()>>(std::move(work));
    // The captured underWay counts until the thread destroys the function, just after the work has
    // run.
    if (!background.add([errand, underWay = BackgroundWork()] { (*errand)(); }))
        (*errand)();
}

BackgroundWork::BackgroundWork() {
    ++worksUnderWay;
}

// A copy adds its own count, because its destructor will take one away.
BackgroundWork::BackgroundWork(const BackgroundWork&) : BackgroundWork() {}

BackgroundWork::~BackgroundWork() {
    --worksUnderWay;
}

bool BackgroundWork::isUnderWay() {
    return worksUnderWay > 0;
}

} // namespace engine
