#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

/// One thread, started at the first piece of work, that does each piece handed to it after the one before, in the
/// order asked. Make it never to be destroyed: its thread may be at work while the process exits.
class InTurn {
public:
    /// False when no thread can be started; the work is then left to the caller. Callable from any thread.
    [[nodiscard]] bool add(std::function<void()> work);

private:
    void run();

    std::mutex mutex;
    std::condition_variable wanted;
    std::deque<std::function<void()>> queue;
    bool isStarted = false;
};

} // namespace engine
