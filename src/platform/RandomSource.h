#pragma once

#include <cstdint>

#include "platform/Interface.h"

namespace platform {

class RandomSource : public Interface {
public:
    /// Uniform in [0, 1).
    virtual double next() = 0;
};

/// SplitMix64: cheap enough for one draw per frame of every noise voice.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : _state(seed) {}

    double next() override {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }

private:
    std::uint64_t _state;
};

}  // namespace platform
