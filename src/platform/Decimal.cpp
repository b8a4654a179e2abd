/*
 * Turns numbers into text through std::to_chars, which ignores the locale, and asks for fixed
 * notation so that no exponent appears.
 */
#include "platform/Decimal.h"

#include <array>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

template <class... Precision>
std::string withoutExponent(double value, Precision... precision) {
    std::array<char, 400> text{};  // the longest double has 309 digits before or 324 after the point
    const auto end =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, precision...);
    return {text.data(), end.ptr};
}

}  // namespace

std::string shortestDecimal(double value) { return withoutExponent(value); }

std::string fixedDecimal(double value, int places) {
    // Halves go toward positive infinity. With 2 places 0.125 becomes floor(12.5 + 0.5) / 100 =
    // 0.13, while -0.125 becomes -0.12.
    const double scale = std::pow(10.0, places);
    return withoutExponent(std::floor(value * scale + 0.5) / scale, places);
}

std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace platform
