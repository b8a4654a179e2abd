#pragma once

#include <optional>

#include "drone/sound/OscillatorSettings.h"
#include "platform/Value.h"

namespace vorla {

/// The whole state of the drone. docs/store.md has the stored layout.
struct DroneSlot {
    int currentOsc = 0;
    std::array<OscillatorSettings, OSCILLATORS> oscillators;

    platform::Value::Array toSettings() const;
    /// Nothing for a malformed array.
    static std::optional<DroneSlot> fromSettings(const platform::Value& settings);
};

}  // namespace vorla
