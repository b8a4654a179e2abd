/*
 * Passes events of all types through one notice; each listener's wrapper compares the type and
 * drops what it did not ask for.
 */
#pragma once

#include "platform/Notice.h"
#include "state/CustomEvent.h"

namespace vorla {

/// A sender of `CustomEvent`s. Delivery is immediate.
class EventDispatcher {
public:
    platform::Subscription addEventListener(std::string_view type, std::function<void(const CustomEvent&)> handler) {
        // Copies the type, so the caller's view need not outlive this call.
        return _events.listen([type = std::string(type), handler = std::move(handler)](const CustomEvent& event) {
            if (event.type() == type) handler(event);
        });
    }

protected:
    void dispatchEvent(const CustomEvent& event) const { _events.send(event); }

private:
    platform::Notice<const CustomEvent&> _events;
};

}  // namespace vorla
