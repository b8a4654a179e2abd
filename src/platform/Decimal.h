#pragma once

#include <string>

namespace platform {

// Numbers as text. None of these follows the user's locale.

/// The shortest decimal that reads back as `value`: "32.7", "49".
std::string shortestDecimal(double value);

/// Exactly `places` digits after the point, halves rounded upward: "0.13" for 0.125.
std::string fixedDecimal(double value, int places);

/// A field of a date or a time: "07".
std::string twoDigits(int value);

}  // namespace platform
