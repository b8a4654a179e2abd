#pragma once

#include "sonvale/core/Processor.h"
#include "sonvale/core/TimeEventContainer.h"

namespace sonvale {

/// Plays a container at its absolute bar positions: once, and again after every rewind.
class TimeEventContainerSequencer final : public Processor {
public:
    /// `container` must outlive the sequencer.
    explicit TimeEventContainerSequencer(const TimeEventContainer& container) : _container(container) {}

    /// Must be set before the first block, and stand later in the chain.
    Processor* timeEventTarget() const { return _timeEventTarget; }
    void setTimeEventTarget(Processor* target) { _timeEventTarget = target; }

    void process(const BlockInfo& info) override {
        for (const auto& event : _container.interval(info.barFrom(), info.barTo()))
            _timeEventTarget->addTimeEvent(event);
    }

private:
    const TimeEventContainer& _container;
    Processor* _timeEventTarget = nullptr;
};

}  // namespace sonvale
