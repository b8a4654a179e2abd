/*
 * A note as a time event, with a text form that lists its four values.
 */
#pragma once

#include <string>

#include "platform/Decimal.h"
#include "sonvale/core/TimeEvent.h"

namespace sonvale {

// `barPosition` is inherited and starts as NaN, so set it before the event is sorted into a queue.
class TimeEventNote final : public TimeEvent {
public:
    std::string toString() const {
        using platform::shortestDecimal;
        return "[TimeEventNote barPosition: " + shortestDecimal(barPosition) +
               ", barDuration: " + shortestDecimal(barDuration) + ", note: " + shortestDecimal(note) +
               ", velocity: " + shortestDecimal(velocity) + "]";
    }

    double note = 60;
    double velocity = 1;
    double barDuration = 0;
};

}  // namespace sonvale
