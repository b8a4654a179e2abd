#pragma once

#include <array>
#include <optional>

namespace vorla {

/// A sine that moves in 100 steps a cycle, behind a gate that a 16-step pattern opens and shuts.
/// It runs from construction on; nothing resets it.
class GatedLfo {
public:
    using Pattern = std::array<bool, 16>;

    static constexpr Pattern ALL_ON = [] {
        Pattern steps{};
        steps.fill(true);
        return steps;
    }();

    /// About the number of steps a second.
    double speed() const { return _lfoSpeed; }
    void setSpeed(double speed);

    /// Counts one frame. Gives the sine's value if a step falls on it and the gate is open.
    std::optional<double> countFrame();

    /// Counts up to `limit` frames, stopping short of the next step. Returns how many.
    int skipToStep(int limit);

    Pattern pattern = ALL_ON;

private:
    struct Stretch {
        int frames = 0;
        int counter = 0;
    };

    Stretch countFrom(int counter, int limit) const;

    double _lfoSpeed = 0;
    /// From one step to just before the next. Always the same at one speed, so it is counted only once.
    std::optional<Stretch> _betweenSteps;
    int _lfoCounter = 0;
    double _lfoPhase = 0;
    /// The sine at that phase, worked out a step ahead so that a filter sweep need not wait for it.
    double _lfoValue = 0;
    std::size_t _lfoPatternCounter = 1;
    bool _lfoPatternActive = true;
};

}  // namespace vorla
