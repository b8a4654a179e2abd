#pragma once

#include "controls/ButtonRow.h"
#include "instrument/screen/ValueSlider.h"
#include "instrument/sound/Filter.h"

namespace vorla {

/// Six filter-type buttons over the FREQ, RES and GAIN sliders.
class FilterControls {
public:
    struct Setup {
        platform::Point buttons;
        /// Of the first slider.
        platform::Point sliders;
        ValueSlider::Stretch stretch;
        std::string_view lowShelfText, highShelfText;
        ValueSlider::Setup resonance, gain;
    };

    /// Where the changes go.
    struct Target {
        std::function<void(FilterType)> setFilter;
        std::function<void(double)> setFilterFreq, setFilterRes, setFilterGain;
    };

    /// The target for whatever `sound()` returns at the moment of each change.
    template <class GetSound>
    static Target targetOf(GetSound sound) {
        return {
            [sound](FilterType type) { sound().setFilter(type); },
            [sound](double freq) { sound().setFilterFreq(freq); },
            [sound](double res) { sound().setFilterRes(res); },
            [sound](double gain) { sound().setFilterGain(gain); },
        };
    }

    FilterControls(platform::Node& parent, ButtonActions& actions, const Setup& setup, Target target);
    FilterControls(const FilterControls&) = delete;
    FilterControls& operator=(const FilterControls&) = delete;

    /// The type on show.
    FilterType filter() const { return _currentFilter; }
    void setFilter(FilterType type);
    /// Only the buttons and the sliders' dimming; the sound is left alone.
    void updateFilterView(FilterType type);

    ValueSlider& filterFreqSlider;
    ValueSlider& filterResSlider;
    ValueSlider& filterGainSlider;

private:
    std::function<void(FilterType)> _setFilter;
    ButtonGroup<FilterType> _buttons;
    FilterType _currentFilter = FilterType::Off;
};

}  // namespace vorla
