#pragma once

#include <vector>

#include "sonvale/core/BlockInfo.h"
#include "sonvale/core/TimeEvent.h"

namespace sonvale {

class Engine;

/// A link of the engine's chain.
class Processor : public platform::Interface {
public:
    Processor();

    /// The event must lie inside the block being rendered, and its producer earlier in the chain.
    /// Events at one position keep the order in which they were added.
    void addTimeEvent(const TimeEventPtr& event);

    /// Renders one block.
    virtual void process(const BlockInfo& info);

protected:
    /// Pending, earliest first.
    std::vector<TimeEventPtr> events;
    Engine& engine;
};

}  // namespace sonvale
