#pragma once

#include <cstdint>

#include "platform/Interface.h"

namespace platform {

class RandomSource : public Interface {
public:
    /// Uniform in [0, 1).
    virtual double next() = 0;
};

/// A generator that is a plain value, so a render loop can keep it in a register.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : _state(seed) {}

    /// Uniform in [0, 1).
    double next() {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }

private:
    std::uint64_t _state;
};

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : _generator(seed) {}

    double next() override { return _generator.next(); }

private:
    SplitMix64 _generator;
};

}  // namespace platform
