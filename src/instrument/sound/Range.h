#pragma once

#include "sonvale/util/Mapping.h"
#include "sonvale/util/MappingKel.h"

namespace vorla {

/// The real values that a slider's positions from 0 to 1 stand for.
struct Range {
    double min, max;
    bool exponential = false;

    double valueAt(double position) const {
        return exponential ? sonvale::Mapping::mapExp(position, min, max)
                           : sonvale::Mapping::mapLinear(position, min, max);
    }
    double positionOf(double value) const {
        return exponential ? sonvale::MappingKel::mapExpInv(value, min, max)
                           : sonvale::Mapping::mapLinearInv(value, min, max);
    }
};

/// Slider positions themselves.
constexpr Range NORMALISED{0, 1};

// The sliders that the instruments have in common.

constexpr double VOLUME_MIN = 0, VOLUME_MAX = 1;
constexpr Range VOLUME{VOLUME_MIN, VOLUME_MAX};
/// An instrument's gain is a tenth of its volume slider.
constexpr double VOLUME_PER_GAIN = 10;
constexpr Range GAIN{VOLUME_MIN / VOLUME_PER_GAIN, VOLUME_MAX / VOLUME_PER_GAIN};

/// " LEN" sets the delay's feedback, not its time.
constexpr double DELAYLENGTH_MIN = 0.1, DELAYLENGTH_MAX = 0.8, DELAYLENGTH_START = 0.4;
constexpr Range DELAYLENGTH{DELAYLENGTH_MIN, DELAYLENGTH_MAX};

constexpr double DELAYMIX_MIN = 0, DELAYMIX_MAX = 1, DELAYMIX_START = 0.5;
constexpr Range DELAYMIX{DELAYMIX_MIN, DELAYMIX_MAX};

constexpr double FILTERFREQ_MIN = 10, FILTERFREQ_MAX = 10000, FILTERFREQ_START = 250;
constexpr Range FILTERFREQ{FILTERFREQ_MIN, FILTERFREQ_MAX};

constexpr double FILTERRES_MIN = 1, FILTERRES_MAX = 10;
constexpr Range FILTERRES{FILTERRES_MIN, FILTERRES_MAX};

constexpr double NOTE_MIN = 0, NOTE_MAX = 96;
constexpr Range NOTE{NOTE_MIN, NOTE_MAX};

}  // namespace vorla
