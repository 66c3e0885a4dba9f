#pragma once

#include <functional>

namespace engine {

/// Runs `work` on the main thread at the start of a later frame, in the order posted. Callable from any thread.
void postToMainThread(std::function<void()> work);

/// Runs what was posted before this call. The director calls it once a frame.
void runPostedWork();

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
