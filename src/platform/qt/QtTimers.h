/*
 * Runs handlers once or repeatedly from Qt's event loop.
 */
#pragma once

#include <QObject>

#include "platform/Timers.h"

namespace platform {

class QtTimers final : public Timers {
public:
    Subscription after(std::chrono::milliseconds delay, std::function<void()> handler) override;
    Subscription every(std::chrono::milliseconds interval, std::function<void()> handler) override;

private:
    Subscription start(std::chrono::milliseconds interval, bool once, std::function<void()> handler);

    // Parent of the timers, so none of them fires after this object is gone.
    QObject _owner;
};

}  // namespace platform
