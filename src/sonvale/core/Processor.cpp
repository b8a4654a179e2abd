/*
 * Keeps the queue of pending events sorted by bar position, so that the front is the next one to
 * handle.
 */
#include "sonvale/core/Processor.h"

#include <algorithm>
#include <stdexcept>

#include "sonvale/core/Engine.h"

namespace sonvale {

Processor::Processor() : engine(Engine::getInstance()) {}

void Processor::addTimeEvent(const TimeEventPtr& event) {
    // Compares pointers, so distinct events may share a position.
    if (std::ranges::find(events, event) != events.end()) throw std::logic_error("Element already exists.");
    events.insert(std::ranges::upper_bound(events, event, sortOnPosition), event);
}

void Processor::process(const BlockInfo& /*info*/) { throw std::logic_error("Method \"process\" is marked abstract."); }

}  // namespace sonvale
