#pragma once

#include <bit>

#include "platform/Run.h"
#include "sonvale/util/SineRecurrence.h"
#include "sonvale/util/WaveFunction.h"
#include "sonvale/util/WaveFunctionKel.h"

namespace vorla {

/// Slots hold these numbers.
enum class Waveform { Triangle = 0, Sine = 1, Saw = 2, Square = 3, Noise = 4 };

/// Saw and square swing half as far as the others, which makes all five about equally loud.
inline double waveAt(Waveform waveform, double phase) {
    using sonvale::WaveFunction;
    switch (waveform) {
        case Waveform::Triangle: return WaveFunction::biTriangle(phase);
        case Waveform::Sine: return WaveFunction::biSinus(phase);
        case Waveform::Saw: return WaveFunction::biSawtooth(phase) * 0.5;
        case Waveform::Square: return WaveFunction::biSquare(phase) * 0.5;
        case Waveform::Noise: return sonvale::WaveFunctionKel::whiteNoise(phase);
    }
    return 0;
}

/// `waveAt` for a render loop: successive frames at a steady pitch, for at most a block.
template <Waveform WAVEFORM>
class Wave {
public:
    Wave(double /*phase*/, double /*phaseIncr*/) {}

    static double next(double phase) { return waveAt(WAVEFORM, phase); }
};

template <>
class Wave<Waveform::Sine> {
public:
    Wave(double phase, double phaseIncr) : _sine(phase, phaseIncr) {}

    double next(double /*phase*/) { return _sine.next(); }

private:
    sonvale::SineRecurrence _sine;
};

/// Asks the run's random source for a seed only: a virtual call for every frame doubles the cost of a voice.
template <>
class Wave<Waveform::Noise> {
public:
    Wave(double /*phase*/, double /*phaseIncr*/)
        : _random(std::bit_cast<std::uint64_t>(platform::devices().random.next())) {}

    double next(double /*phase*/) { return _random.next() * 2 - 1; }

private:
    platform::SplitMix64 _random;
};

/// Calls `render` with a `Wave` that starts at `phase`, so that the waveform is chosen once, outside the loop.
template <class Render>
void withWave(Waveform waveform, double phase, double phaseIncr, Render render) {
    switch (waveform) {
        case Waveform::Triangle: return render(Wave<Waveform::Triangle>(phase, phaseIncr));
        case Waveform::Sine: return render(Wave<Waveform::Sine>(phase, phaseIncr));
        case Waveform::Saw: return render(Wave<Waveform::Saw>(phase, phaseIncr));
        case Waveform::Square: return render(Wave<Waveform::Square>(phase, phaseIncr));
        case Waveform::Noise: return render(Wave<Waveform::Noise>(phase, phaseIncr));
    }
}

}  // namespace vorla
