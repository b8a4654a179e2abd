#pragma once

#include <array>
#include <string_view>

#include "sonvale/dsp/BiQuadFilter.h"

namespace vorla {

enum class FilterType { Off, LowPass, HighPass, PeakBand, LowShelf, HighShelf };

/// As slots hold them, in the order of `FilterType`.
constexpr std::array<std::string_view, 6> FILTER_TYPE_TEXTS{"",         "lowpass",  "highpass",
                                                            "peakband", "lowshelf", "highshelf"};

struct FilterSettings {
    FilterType type;
    double frequency;
    /// For the low-pass and the high-pass.
    double resonance;
    /// In dB, for the peak and the shelves.
    double gain;
};

/// Leaves the filter alone when the type is `Off`.
inline void design(sonvale::BiQuadFilter& filter, const FilterSettings& settings) {
    switch (settings.type) {
        case FilterType::Off: return;
        case FilterType::LowPass: return filter.lowPass(settings.frequency, settings.resonance);
        case FilterType::HighPass: return filter.highPass(settings.frequency, settings.resonance);
        case FilterType::PeakBand: return filter.peakBand(settings.gain, settings.frequency);
        // Saved slots depend on the crossed names: "highshelf" has always sounded as a low shelf.
        case FilterType::LowShelf: return filter.highShelf(settings.gain, settings.frequency);
        case FilterType::HighShelf: return filter.lowShelf(settings.gain, settings.frequency);
    }
}

}  // namespace vorla
