#pragma once

#include "base/Log.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

/// Collects, while it lives, what the layer logs and traces: "missing file a.png".
class ObservedLines {
public:
    ObservedLines() {
        engine::setObserver([this](std::string_view word, std::string_view details) {
            const std::lock_guard lock(mutex);
            lines.push_back(fmt::format("{} {}", word, details));
        });
    }
    ~ObservedLines() { engine::setObserver(nullptr); }

    /// The lines since the last call.
    std::vector<std::string> take() {
        const std::lock_guard lock(mutex);
        return std::exchange(lines, {});
    }

private:
    std::mutex mutex;
    std::vector<std::string> lines;
};
