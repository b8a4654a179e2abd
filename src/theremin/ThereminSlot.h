#pragma once

#include <optional>

#include "instrument/slots/DelaySettings.h"
#include "instrument/sound/Range.h"
#include "instrument/sound/Waveform.h"
#include "platform/Value.h"

namespace vorla {

enum class ControlsType { Touch, Tilt };

namespace theremin {

constexpr int NOTE_START = 12;
constexpr double RANGE_MIN = 100, RANGE_MAX = 15000, RANGE_START = 4000;
constexpr Range RANGE{RANGE_MIN, RANGE_MAX};
constexpr double VOLUME_START = 0.5;

}  // namespace theremin

struct PitchSettings {
    bool interpolationOn;
    /// The lowest note, with the fraction of its slider's position.
    double note;
    /// The span above it, in Hz.
    double range;
};

/// The whole state of the theremin. docs/store.md has the stored layout.
struct ThereminSlot {
    /// The slider's position.
    double volume;
    bool muted;
    DelaySettings delay;
    PitchSettings pitch;
    Waveform waveform;
    ControlsType controlsType;

    platform::Value::Array toSettings() const;
    /// Nothing for a malformed array.
    static std::optional<ThereminSlot> fromSettings(const platform::Value& settings);
};

}  // namespace vorla
