#pragma once

#include "sonvale/core/Processor.h"

namespace sonvale {

/// A processor that renders frames, cutting each block into runs at its queued events.
class SignalProcessor : public Processor {
public:
    void process(const BlockInfo& info) final;

protected:
    /// Called between the runs, at the event's frame. Not needed by a processor that gets no events.
    virtual void processTimeEvent(const TimeEvent& event);
    /// Renders the next run. The runs of a block add up to the block, and none is empty.
    virtual void processSignals(int numSignals);

private:
    int frameOf(const TimeEvent& event, const BlockInfo& info) const;
};

}  // namespace sonvale
