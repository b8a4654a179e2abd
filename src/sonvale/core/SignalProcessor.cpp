/*
 * Renders a block in runs, stopping at the frame of each queued event to let the subclass handle
 * it. The queue is emptied on the way, so no event is left over for the next block.
 */
#include "sonvale/core/SignalProcessor.h"

#include <stdexcept>

#include "sonvale/core/Engine.h"
#include "sonvale/core/TimeConversion.h"

namespace sonvale {

void SignalProcessor::process(const BlockInfo& info) {
    int localIndex = 0;
    while (!events.empty()) {
        // This copy keeps the event alive after its removal from the queue.
        const TimeEventPtr event = events.front();
        events.erase(events.begin());
        const int eventOffset = frameOf(*event, info) - localIndex;
        // Events at frames 100, 100 and 500 of 3072 give runs of 100, 400 and 2572; the second
        // event renders nothing before it.
        if (eventOffset > 0) {
            processSignals(eventOffset);
            localIndex += eventOffset;
        }
        processTimeEvent(*event);
        event->dispose();
    }
    if (const int remaining = info.numSignals() - localIndex; remaining != 0) processSignals(remaining);
}

int SignalProcessor::frameOf(const TimeEvent& event, const BlockInfo& info) const {
    // Rounding can carry an event that lies just before the block's end onto the frame after it.
    const double frames = TimeConversion::barsToNumSamples(event.barPosition - info.barFrom(), engine.bpm());
    if (event.barPosition < info.barTo() && frames >= info.numSignals()) return info.numSignals() - 1;
    return engine.deltaBlockIndexAt(event.barPosition);
}

void SignalProcessor::processTimeEvent(const TimeEvent& /*event*/) {
    throw std::logic_error("Method \"processTimeEvent\" is marked abstract.");
}

void SignalProcessor::processSignals(int /*numSignals*/) {
    throw std::logic_error("Method \"processSignals\" is marked abstract.");
}

}  // namespace sonvale
