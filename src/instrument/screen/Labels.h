#pragma once

// The forms that a slider's label takes once the slider has moved.

#include <cmath>
#include <string>

#include "platform/Decimal.h"
#include "platform/Int32.h"

namespace vorla {

/// Rounded down: "-1 DETUNE" for -0.5.
inline std::string wholeLabel(double value, const std::string& suffix) {
    return std::to_string(platform::toInt32(std::floor(value))) + suffix;
}

/// "0.40 LEN".
inline std::string hundredthsLabel(double value, const std::string& suffix) {
    return platform::fixedDecimal(value, 2) + suffix;
}

}  // namespace vorla
