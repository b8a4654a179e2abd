#pragma once

#include <cmath>

namespace sonvale {

/// From 0..1 to a range and back. Nothing is clamped.
struct Mapping final {
    static double mapLinear(double normalized, double min, double max) { return min + normalized * (max - min); }
    static double mapLinearInv(double value, double min, double max) { return (value - min) / (max - min); }
    static double mapExp(double normalized, double min, double max) {
        return min * std::exp(normalized * std::log(max / min));
    }
};

}  // namespace sonvale
