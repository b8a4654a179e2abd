#pragma once

#include <functional>

#include "platform/Interface.h"
#include "platform/Subscription.h"

namespace platform {

/// Along the device's axes, in units of standard gravity.
struct Acceleration {
    double x = 0, y = 0;
};

class Accelerometer : public Interface {
public:
    /// The sensor runs, at its default rate, while the subscription lasts. Without one, no reading comes.
    virtual Subscription listen(std::function<void(Acceleration)> handler) = 0;
};

}  // namespace platform
