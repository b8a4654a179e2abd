/*
 * Finds where a value lies between two bounds on a logarithmic scale: 100 within 10..1000 gives
 * 0.5.
 */
#pragma once

#include <cmath>

namespace sonvale {

struct MappingKel {
    /// Undoes `Mapping::mapExp`.
    static double mapExpInv(double value, double min, double max) {
        return std::log(value / min) / std::log(max / min);
    }
};

}  // namespace sonvale
