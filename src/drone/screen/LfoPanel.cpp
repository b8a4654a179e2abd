/*
 * Turns clicks and slider moves into LFO settings of the current oscillator, and shows the
 * settings of another one when it is handed them. The slider callbacks write a value and return
 * the label for it. Buttons go through `setLfoType` and `setLfoPattern`, which keep the lit state
 * and the oscillator in step.
 */
#include "drone/screen/LfoPanel.h"

#include "instrument/screen/Labels.h"

namespace vorla {
namespace {

const ValueSlider::Setup SPEED_SLIDER{"LfoSpeed", drone::LFOSPEED, drone::LFOSPEED_START, "300 BPM"};
const ValueSlider::Setup DEPTH_SLIDER{"LfoDepth", drone::LFODEPTH, drone::LFODEPTH_START, "0.5 DEPTH"};

// Steps a second to cycles a minute, at 100 steps a cycle.
constexpr double BPM_PER_SPEED = 0.6;

constexpr std::array<Choice<LfoType>, 4> TYPES{{
    {"off", "lfoOffButton", LfoType::Off},
    {"volume", "lfoVolButton", LfoType::Volume},
    {"pitch", "lfoFreqButton", LfoType::Pitch},
    {"filter", "lfoFilterButton", LfoType::Filter},
}};

constexpr ButtonRow::Layout TYPE_ROW{{60, 435}};
constexpr ButtonRow::Layout PATTERN_ROW{.start = {10, 475}, .gap = 8};
constexpr platform::Point SPEED_AT{5, 510}, DEPTH_AT{5, 545};

}  // namespace

LfoPanel::LfoPanel(ButtonActions& actions, DroneChain& chain)
    : _chain(chain),
      _lfoSpeedSlider(addAt<ValueSlider>(SPEED_AT, SPEED_SLIDER, ValueSlider::ON_SCREEN,
                                         [this](double speed) {
                                             oscillator().setLfoSpeed(speed);
                                             // The start speed of 500 gives 500 * 0.6, which is
                                             // the "300 BPM" of the setup.
                                             return wholeLabel(speed * BPM_PER_SPEED, " BPM");
                                         })),
      _lfoDepthSlider(addAt<ValueSlider>(DEPTH_AT, DEPTH_SLIDER, ValueSlider::ON_SCREEN, [this](double depth) {
          oscillator().setLfoDepth(depth);
          return hundredthsLabel(depth, " DEPTH");
      })) {
    ButtonRow(*this, actions, TYPE_ROW).addChoices(TYPES, _typeButtons, [this](LfoType type) { setLfoType(type); });

    ButtonRow toggles(*this, actions, PATTERN_ROW);
    // The buttons are added in step order, so that a button's index is also its index in the
    // pattern.
    for (int step = 0; step < std::ssize(GatedLfo::ALL_ON); ++step) {
        // The new state is read from the button at the click: a lit step 3 calls `setLfoPattern(3,
        // false)`.
        _lfoButtons.push_back(&toggles.add("", "lfobutton" + std::to_string(step),
                                           [this, step] { setLfoPattern(step, !_lfoButtons[step]->selected()); }));
    }
}

// The type is only displayed, so the oscillator must already have it. The pattern goes through
// `setLfoPattern` and is written back, which changes nothing if the oscillator holds these
// settings.
void LfoPanel::show(const OscillatorSettings& settings) {
    updateLfoView(settings.lfoType);
    _lfoSpeedSlider.setValue(settings.lfoSpeed);
    _lfoDepthSlider.setValue(settings.lfoDepth);
    for (int step = 0; step < std::ssize(_lfoButtons); ++step) setLfoPattern(step, settings.lfoPattern[step]);
}

void LfoPanel::setLfoType(LfoType type) {
    oscillator().setLfoType(type);
    updateLfoView(type);
}

// Kept apart from `setLfoType` so that `show` can use it without touching the oscillator. Speed
// and depth are dimmed while the LFO is off, as they have no effect on the sound then.
void LfoPanel::updateLfoView(LfoType type) {
    _typeButtons.select(type);
    _lfoSpeedSlider.setDimmed(type == LfoType::Off);
    _lfoDepthSlider.setDimmed(type == LfoType::Off);
}

void LfoPanel::setLfoPattern(int step, bool selected) {
    _lfoButtons[step]->setSelected(selected);
    oscillator().setLfoPattern(step, selected);
}

}  // namespace vorla
