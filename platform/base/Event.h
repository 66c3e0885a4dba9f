#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Keeps a listener subscribed for as long as it lives.
using Subscription = std::shared_ptr<void>;

/// Something that happens, for any number of listeners. They may subscribe and leave while it is sent.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    [[nodiscard]] Subscription subscribe(Listener listener) {
        std::erase_if(listeners, [](const auto& entry) { return entry.expired(); });
        auto subscription = std::make_shared<Listener>(std::move(listener));
        listeners.push_back(subscription);
        return subscription;
    }

    void send(Args... args) const {
        for (const auto& entry : std::vector(listeners))
            if (const auto listener = entry.lock())
                (*listener)(args...);
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners;
};

} // namespace engine
