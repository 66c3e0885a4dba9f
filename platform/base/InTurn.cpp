/*
 * Callers append work under the mutex, and one detached thread takes it from the front and runs it
 * unlocked, so work may itself add more.
 */
#include "base/InTurn.h"

#include <system_error>
#include <thread>

namespace engine {

bool InTurn::add(std::function<void()> work) {
    const std::lock_guard lock(mutex);
    if (!isStarted) {
        try {
            std::thread([this] { run(); }).detach();
            // Set only after the thread exists, so a failed start is tried again at the next add.
            isStarted = true;
        } catch (const std::system_error&) {
            return false;
        }
    }
    queue.push_back(std::move(work));
    wanted.notify_one();
    return true;
}

void InTurn::run() {
    std::unique_lock lock(mutex);
    while (true) {
        wanted.wait(lock, [this] { return !queue.empty(); });
        {
            // The inner scope destroys the work and its captures before the mutex is taken again,
            // as their destructors may call add.
            const std::function<void()> next = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            next();
        }
        lock.lock();
    }
}

} // namespace engine
