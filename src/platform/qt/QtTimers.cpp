/*
 * Makes one-shot and repeating timers alike in `start`, which ties a QTimer to the returned
 * subscription.
 */
#include "platform/qt/QtTimers.h"

#include <QTimer>

#include "platform/Delivery.h"
#include "platform/qt/ObjectSubscription.h"

namespace platform {

Subscription QtTimers::after(std::chrono::milliseconds delay, std::function<void()> handler) {
    return start(delay, true, std::move(handler));
}

Subscription QtTimers::every(std::chrono::milliseconds interval, std::function<void()> handler) {
    return start(interval, false, std::move(handler));
}

Subscription QtTimers::start(std::chrono::milliseconds interval, bool once, std::function<void()> handler) {
    auto timer = std::make_unique<QTimer>();
    // Qt's default coarse timer may be off by 5 percent, which is 100 ms in 2 s.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(once);
    timer->callOnTimeout([handler = std::move(handler)] {
        const Delivery delivery;
        handler();
    });
    timer->start(interval);
    // A one-shot timer also stays allocated after it fires, until its subscription ends or
    // `_owner` goes.
    return subscriptionOf(std::move(timer), _owner);
}

}  // namespace platform
