#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Delivery.h"
#include "platform/Subscription.h"

namespace platform {

/// Something that happens, and those who listen for it, told in the order in which they began to listen.
/// A listener added during a delivery waits for the next; one ended during a delivery is not called.
template <class... Args>
class Notice {
public:
    using Handler = std::function<void(Args...)>;

    Notice() = default;
    Notice(const Notice&) = delete;
    Notice& operator=(const Notice&) = delete;

    Subscription listen(Handler handler) {
        std::erase_if(_listeners, [](const auto& listener) { return listener->ended; });
        const auto listener = std::make_shared<Listener>(Listener{std::move(handler)});
        _listeners.push_back(listener);
        return Subscription([listener] { listener->ended = true; });
    }

    void send(Args... args) const {
        const Delivery delivery;
        // A copy, because a handler may change the list or destroy this notice.
        for (const auto& listener : std::vector(_listeners)) {
            if (!listener->ended) listener->handler(args...);
        }
    }

    bool hasListeners() const {
        return std::ranges::any_of(_listeners, [](const auto& listener) { return !listener->ended; });
    }

private:
    struct Listener {
        Handler handler;
        bool ended = false;
    };

    std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace platform
