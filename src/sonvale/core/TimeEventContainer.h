#pragma once

#include <vector>

#include "sonvale/core/TimeEvent.h"

namespace sonvale {

/// Prepared events in bar order; those at one position stay in the order in which they were pushed.
class TimeEventContainer final {
public:
    void push(const TimeEventPtr& event) { pushMany({event}); }
    void pushMany(const std::vector<TimeEventPtr>& events);

    /// The events from `from` up to, but not including, `to`.
    std::vector<TimeEventPtr> interval(double from, double to) const;

    const std::vector<TimeEventPtr>& vector() const { return _vector; }
    int length() const { return static_cast<int>(_vector.size()); }

private:
    std::vector<TimeEventPtr> _vector;
};

}  // namespace sonvale
