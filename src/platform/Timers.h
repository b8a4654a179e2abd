#pragma once

#include <chrono>
#include <functional>

#include "platform/Interface.h"
#include "platform/Subscription.h"

namespace platform {

/// Handlers run from the event loop, each inside a `Delivery`.
class Timers : public Interface {
public:
    virtual Subscription after(std::chrono::milliseconds delay, std::function<void()> handler) = 0;
    virtual Subscription every(std::chrono::milliseconds interval, std::function<void()> handler) = 0;
};

}  // namespace platform
