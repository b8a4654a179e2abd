/*
 * Tells the local date and time, and offers a steady clock for measuring spans.
 */
#pragma once

#include <QDateTime>

#include "platform/Clock.h"

namespace platform {

class QtClock final : public Clock {
public:
    DateTime now() const override {
        // Read once, so that the date and the time cannot come from either side of midnight.
        const QDateTime now = QDateTime::currentDateTime();
        const QDate date = now.date();
        const QTime time = now.time();
        return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
    }

    // Counts from an arbitrary start, so only differences mean anything; setting the system's time
    // does not move it.
    std::chrono::milliseconds uptime() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
};

}  // namespace platform
