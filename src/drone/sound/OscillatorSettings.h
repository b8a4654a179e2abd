/*
 * Defines the start values and ranges of an oscillator, and the struct that carries its whole
 * state between channels, controls and slots. A default-constructed struct is the start sound,
 * which `DroneChannel` uses both when it is built and when it is cleared.
 */
#pragma once

#include "drone/sound/Drone.h"
#include "instrument/sound/Range.h"

namespace vorla {

// `DroneChain` lists its channels one by one, so another count needs that list changed too.
constexpr int OSCILLATORS = 4;

namespace drone {

constexpr int NOTE_START = 24;
// `Drone` divides the detune by 200, so the ends shift a note by 10 / 200, or five percent.
constexpr double DETUNE_MIN = -10, DETUNE_MAX = 10, DETUNE_START = 0;
constexpr double FILTERRES_START = 2;
constexpr double FILTERGAIN_MIN = 0, FILTERGAIN_MAX = 20, FILTERGAIN_START = 10;
// Added to the LFO's counter on each frame until it reaches 44100: a step takes 89 frames at the
// start speed, 23 at the maximum and 8820 at the minimum.
constexpr double LFOSPEED_MIN = 5, LFOSPEED_MAX = 2000, LFOSPEED_START = 500;
constexpr double LFODEPTH_MIN = 0.01, LFODEPTH_MAX = 1, LFODEPTH_START = 0.5;
constexpr double VOLUME_START = 0;
constexpr Waveform DEFAULT_WAVEFORM = Waveform::Saw;

constexpr Range DETUNE{DETUNE_MIN, DETUNE_MAX};
constexpr Range FILTERGAIN{FILTERGAIN_MIN, FILTERGAIN_MAX};
constexpr Range LFOSPEED{LFOSPEED_MIN, LFOSPEED_MAX};
constexpr Range LFODEPTH{.min = LFODEPTH_MIN, .max = LFODEPTH_MAX, .exponential = true};

}  // namespace drone

/// One oscillator with its delay and its mixer input, in real units. The defaults are the start sound.
struct OscillatorSettings {
    int note = drone::NOTE_START;
    int detune = 0;
    Waveform waveform = drone::DEFAULT_WAVEFORM;
    /// The mixer's gain while not muted.
    double volume = drone::VOLUME_START;
    bool muted = false;
    FilterSettings filter{FilterType::Off, FILTERFREQ_START, drone::FILTERRES_START, drone::FILTERGAIN_START};
    LfoType lfoType = LfoType::Off;
    double lfoSpeed = drone::LFOSPEED_START;
    double lfoDepth = drone::LFODEPTH_START;
    GatedLfo::Pattern lfoPattern = GatedLfo::ALL_ON;
    bool delayOn = false;
    // The feedback is what the LEN slider sets, hence the name of its start value.
    double feedback = DELAYLENGTH_START;
    double wet = DELAYMIX_START;
};

}  // namespace vorla
