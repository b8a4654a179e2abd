#pragma once

#include <optional>

#include "instrument/slots/DelaySettings.h"
#include "instrument/sound/Filter.h"
#include "instrument/sound/Waveform.h"
#include "platform/Value.h"
#include "sequencer/sound/ZeduvezuduSequencer.h"

namespace vorla {

struct SoundSettings {
    /// In force, so 0 while muted.
    double gain;
    bool muted;
    /// Slider positions.
    double tempo, noteLength;
    Waveform waveform;
};

struct FilterPositions {
    FilterType type;
    /// Slider positions.
    double frequency, resonance, gain;
};

/// The whole state of the step sequencer. docs/store.md has the stored layout.
struct SequencerSlot {
    SoundSettings sound;
    DelaySettings delay;
    FilterPositions filter;
    ScaleSettings scale;
    Pattern pattern;
    bool paused;

    platform::Value::Array toSettings() const;
    /// Nothing for a malformed array.
    static std::optional<SequencerSlot> fromSettings(const platform::Value& settings);
};

}  // namespace vorla
