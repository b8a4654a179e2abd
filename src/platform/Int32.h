#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

/// The one way a real becomes a whole number: toward zero, wrapping at 32 bits, 0 when not finite.
/// A bare cast is undefined out of range, and processors disagree on what it gives.
inline std::int32_t toInt32(double value) {
    constexpr double HALF_RANGE = 2147483648.0;
    if (std::abs(value) < HALF_RANGE) [[likely]]
        return static_cast<std::int32_t>(value);
    if (!std::isfinite(value)) return 0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(value, 2 * HALF_RANGE)));
}

}  // namespace platform
