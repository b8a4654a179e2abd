/*
 * Sets up the filter controls for the sequencer's popup and copies their state to and from a slot.
 * The controls act on the generator given to the constructor; settings() and apply() deal in
 * slider positions, not in the frequencies or gains they stand for.
 */
#include "sequencer/screen/FilterPopup.h"

namespace vorla {
namespace {

constexpr double FILTERGAIN_MIN = 0, FILTERGAIN_MAX = 10;

const FilterControls::Setup SETUP{
    .buttons = {10, 50},
    .sliders = {10, 95},
    .stretch = ValueSlider::IN_POPUP,
    .lowShelfText = "lo-shelf",
    .highShelfText = "hi-shelf",
    .resonance = {"FilterRes", FILTERRES, 1, "1.0 RES"},
    .gain = {"FilterGain", {FILTERGAIN_MIN, FILTERGAIN_MAX}, 1, "1 GAIN"},
};

}  // namespace

// The controls reach the generator through a reference, so it must outlive this popup.
FilterPopup::FilterPopup(ButtonActions& actions, PolySynthKel& generator)
    : InstrumentPopup(440, 250, "FILTER"),
      _controls(*this, actions, SETUP,
                FilterControls::targetOf([&generator]() -> PolySynthKel& { return generator; })) {}

FilterPositions FilterPopup::settings() const {
    return {_controls.filter(), _controls.filterFreqSlider.position(), _controls.filterResSlider.position(),
            _controls.filterGainSlider.position()};
}

void FilterPopup::apply(const FilterPositions& settings) {
    _controls.setFilter(settings.type);
    _controls.filterFreqSlider.moveTo(settings.frequency);
    _controls.filterResSlider.moveTo(settings.resonance);
    _controls.filterGainSlider.moveTo(settings.gain);
}

}  // namespace vorla
