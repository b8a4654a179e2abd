#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

/// Keeps a listener or a timer going. Once it is destroyed, overwritten or ended, the handler is never
/// called again. It may outlive what it listens to, and may be ended from inside its own handler.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> onEnd) : _onEnd(std::move(onEnd)) {}
    Subscription(Subscription&& other) noexcept : _onEnd(std::exchange(other._onEnd, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        auto taken = std::exchange(other._onEnd, nullptr);
        end();
        _onEnd = std::move(taken);
        return *this;
    }
    ~Subscription() { end(); }

    void end() {
        if (const auto onEnd = std::exchange(_onEnd, nullptr)) onEnd();
    }
    bool active() const { return _onEnd != nullptr; }

private:
    std::function<void()> _onEnd;
};

using Subscriptions = std::vector<Subscription>;

}  // namespace platform
