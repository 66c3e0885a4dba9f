#include "base/MainThread.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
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

struct Errand {
    std::function<void()> work;
    BackgroundWork underWay;
};

class Background {
public:
    static Background& instance() {
        // Never destroyed: its thread may be at work while the process exits.
        static auto& background = *new Background;
        return background;
    }

    void add(Errand errand) {
        std::unique_lock lock(mutex);
        if (!isStarted) {
            try {
                std::thread([this] { run(); }).detach();
                isStarted = true;
            } catch (const std::system_error&) {
                lock.unlock();
                errand.work();
                return;
            }
        }
        queue.push_back(std::move(errand));
        wanted.notify_one();
    }

private:
    void run() {
        std::unique_lock lock(mutex);
        while (true) {
            wanted.wait(lock, [this] { return !queue.empty(); });
            {
                const Errand next = std::move(queue.front());
                queue.pop_front();
                lock.unlock();
                next.work();
            }
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable wanted;
    std::deque<Errand> queue;
    bool isStarted = false;
};

} // namespace

void postToMainThread(std::function<void()> work) {
    const std::lock_guard lock(mailbox().mutex);
    mailbox().posted.push_back({std::move(work), {}});
}

void runPostedWork() {
    std::vector<Posted> due;
    {
        const std::lock_guard lock(mailbox().mutex);
        due.swap(mailbox().posted);
    }
    for (const Posted& posted : due)
        posted.work();
}

void runInBackground(std::function<void()> work) {
    Background::instance().add({std::move(work), {}});
}

BackgroundWork::BackgroundWork() {
    ++worksUnderWay;
}

BackgroundWork::BackgroundWork(const BackgroundWork&) : BackgroundWork() {}

BackgroundWork::~BackgroundWork() {
    --worksUnderWay;
}

bool BackgroundWork::isUnderWay() {
    return worksUnderWay > 0;
}

} // namespace engine
