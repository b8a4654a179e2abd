/*
 * Sets the four gains from a gain and a pan position, and prints them.
 */
#include "sonvale/util/StereoMatrix.h"

#include <algorithm>

#include "platform/Decimal.h"

namespace sonvale {

void StereoMatrix::linear(double gain, double pan) {
    gain = std::clamp(gain, 0.0, 1.0);
    pan = std::clamp(pan, -1.0, 1.0);
    // Also clears crosswise gains left by an earlier call.
    identity(gain);
    if (pan < 0) {
        // Pan -0.25 at gain 0.8 gives `rl` 0.2 and `rr` 0.6, while `ll` stays 0.8.
        rl = -pan * gain;
        rr = (pan + 1) * gain;
    } else if (pan > 0) {
        lr = pan * gain;
        ll = (1 - pan) * gain;
    }
}

std::string StereoMatrix::toString() const {
    using platform::shortestDecimal;
    return "[StereoMatrix leftToRight: " + shortestDecimal(lr) + ", rightToLeft: " + shortestDecimal(rl) +
           ", leftToLeft: " + shortestDecimal(ll) + ", rightToRight: " + shortestDecimal(rr) + "]";
}

}  // namespace sonvale
