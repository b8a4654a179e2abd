#pragma once

#include <limits>
#include <memory>

#include "platform/Interface.h"

namespace sonvale {

/// Something that takes effect at a bar position.
class TimeEvent : public platform::Interface {
public:
    /// Called once the event has been handled.
    virtual void dispose() {}

    double barPosition = std::numeric_limits<double>::quiet_NaN();
};

/// Shared, because a container keeps the events that it hands to a processor.
using TimeEventPtr = std::shared_ptr<TimeEvent>;

inline bool sortOnPosition(const TimeEventPtr& first, const TimeEventPtr& second) {
    return first->barPosition < second->barPosition;
}

}  // namespace sonvale
