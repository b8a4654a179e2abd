/*
 * Keeps the events sorted on every insertion, so that a block's events can be found by binary
 * search.
 */
#include "sonvale/core/TimeEventContainer.h"

#include <algorithm>

namespace sonvale {

void TimeEventContainer::pushMany(const std::vector<TimeEventPtr>& events) {
    _vector.insert(_vector.end(), events.begin(), events.end());
    std::stable_sort(_vector.begin(), _vector.end(), sortOnPosition);
}

std::vector<TimeEventPtr> TimeEventContainer::interval(double from, double to) const {
    const auto before = [](const TimeEventPtr& event, double position) { return event->barPosition < position; };
    const auto first = std::lower_bound(_vector.begin(), _vector.end(), from, before);
    // Excluding `to` lets adjoining intervals share a bound without handing out an event twice.
    return {first, std::lower_bound(first, _vector.end(), to, before)};
}

}  // namespace sonvale
