#include "drone/sound/GatedLfo.h"

#include "platform/Int32.h"
#include "sonvale/util/WaveFunction.h"

namespace vorla {
namespace {

constexpr int STEP_THRESHOLD = 44100;
constexpr double PHASE_PER_STEP = 0.01;
constexpr double TROUGH = -0.9;

}  // namespace

void GatedLfo::setSpeed(double speed) {
    _lfoSpeed = speed;
    _betweenSteps.reset();
}

std::optional<double> GatedLfo::countFrame() {
    _lfoCounter = platform::toInt32(_lfoCounter + _lfoSpeed);
    if (_lfoCounter < STEP_THRESHOLD) return std::nullopt;
    _lfoCounter = 0;

    const double value = _lfoValue;
    _lfoPhase += PHASE_PER_STEP;
    if (_lfoPhase >= 1) _lfoPhase -= 1;
    _lfoValue = sonvale::WaveFunction::biSinus(_lfoPhase);

    // Fifteen steps of every cycle lie in the trough, so the entry that governs a cycle walks backwards through
    // the pattern. Saved rhythms depend on it.
    if (value < TROUGH) {
        _lfoPatternActive = pattern[_lfoPatternCounter];
        _lfoPatternCounter = (_lfoPatternCounter + 1) % pattern.size();
    }
    return _lfoPatternActive ? std::optional(value) : std::nullopt;
}

int GatedLfo::skipToStep(int limit) {
    if (!_betweenSteps) _betweenSteps = countFrom(0, STEP_THRESHOLD);
    const bool whole = _lfoCounter == 0 && _betweenSteps->frames <= limit;
    const Stretch skipped = whole ? *_betweenSteps : countFrom(_lfoCounter, limit);
    _lfoCounter = skipped.counter;
    return skipped.frames;
}

// Counted, not divided: a speed a last digit below a whole number rounds up once the counter is large enough.
GatedLfo::Stretch GatedLfo::countFrom(int counter, int limit) const {
    Stretch stretch{0, counter};
    while (stretch.frames < limit) {
        const int next = platform::toInt32(stretch.counter + _lfoSpeed);
        if (next >= STEP_THRESHOLD) break;
        stretch = {stretch.frames + 1, next};
    }
    return stretch;
}

}  // namespace vorla
