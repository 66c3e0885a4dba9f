#pragma once

#include <functional>

namespace engine {

/// Runs `work` on the main thread at the start of a later frame, in the order posted. Callable from any thread.
void postToMainThread(std::function<void()> work);

/// Runs what was posted before this call. The director calls it once a frame.
void runPostedWork();

/// Runs `work` on a thread kept for work whose length nobody can tell, such as looking at what came from outside,
/// one after another in the order asked, so that the main thread never waits for it. It counts as work under way
/// until it ends; the process does not wait for it when it exits. Where no thread can be started, it runs inside
/// this call. Callable from any thread.
void runInBackground(std::function<void()> work);

/// Counts, while it lives, as a request or a write under way. Hosts wait for these; callable from any thread.
class BackgroundWork {
public:
    BackgroundWork();
    BackgroundWork(const BackgroundWork&);
    BackgroundWork& operator=(const BackgroundWork&) = default;
    ~BackgroundWork();

    /// True while any such work, or anything posted to the main thread, is unfinished.
    static bool isUnderWay();
};

} // namespace engine
