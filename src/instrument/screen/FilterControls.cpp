/*
 * Builds a filter's buttons and sliders on a parent node and carries their changes to the
 * callbacks in a `Target`. A button press passes through `setFilter`, which tells the sound and
 * then the view, while a slider calls its callback directly and gets its new label back.
 * `updateFilterView` keeps the remembered type, the selected button and the dimming in step.
 */
#include "instrument/screen/FilterControls.h"

#include "instrument/screen/Labels.h"

namespace vorla {
namespace {

constexpr double SLIDER_PITCH = 45;

ValueSlider& addSlider(platform::Node& parent, const FilterControls::Setup& layout, int row,
                       const ValueSlider::Setup& setup, const char* suffix, std::function<void(double)> apply) {
    // With the first slider at y = 100, row 2 lands at 100 + 2 * 45 = 190.
    const platform::Point position{layout.sliders.x, layout.sliders.y + row * SLIDER_PITCH};
    // Only the label is rounded: 250.7 reaches the sound as it is and shows as "250 FREQ".
    return parent.addAt<ValueSlider>(position, setup, layout.stretch, [suffix, apply = std::move(apply)](double value) {
        apply(value);
        return wholeLabel(value, suffix);
    });
}

}  // namespace

FilterControls::FilterControls(platform::Node& parent, ButtonActions& actions, const Setup& setup, Target target)
    : filterFreqSlider(addSlider(parent, setup, 0, {"FilterFreq", FILTERFREQ, FILTERFREQ_START, "250 FREQ"}, " FREQ",
                                 std::move(target.setFilterFreq))),
      filterResSlider(addSlider(parent, setup, 1, setup.resonance, " RES", std::move(target.setFilterRes))),
      filterGainSlider(addSlider(parent, setup, 2, setup.gain, " GAIN", std::move(target.setFilterGain))),
      _setFilter(std::move(target.setFilter)) {
    const std::array<Choice<FilterType>, 6> choices{{
        {"off", "filterOffButton", FilterType::Off},
        {"lo-pass", "filterLPButton", FilterType::LowPass},
        {"hi-pass", "filterHPButton", FilterType::HighPass},
        {"pk-band", "filterPBButton", FilterType::PeakBand},
        {setup.lowShelfText, "filterLSButton", FilterType::LowShelf},
        {setup.highShelfText, "filterHSButton", FilterType::HighShelf},
    }};
    // The handler holds `this`, so the object must outlive the actions.
    ButtonRow(parent, actions, {.start = setup.buttons, .fontSize = ButtonB::SMALL_FONT})
        .addChoices(choices, _buttons, [this](FilterType type) { setFilter(type); });
    // View only, so building the controls does not call `_setFilter`.
    updateFilterView(FilterType::Off);
}

void FilterControls::setFilter(FilterType type) {
    _setFilter(type);
    updateFilterView(type);
}

void FilterControls::updateFilterView(FilterType type) {
    _currentFilter = type;
    _buttons.select(type);
    const bool off = type == FilterType::Off;
    filterFreqSlider.setDimmed(off);
    filterResSlider.setDimmed(off);
    // `design` passes no gain to the low-pass and the high-pass.
    filterGainSlider.setDimmed(off || type == FilterType::LowPass || type == FilterType::HighPass);
}

}  // namespace vorla
