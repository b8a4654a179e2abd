/*
 * Builds the drone's one panel of controls, which all the oscillators share. The controls look up
 * the chain's current channel whenever they are used, so choosing another oscillator redirects
 * them without rebuilding. After such a change show() brings the view in line with the channel's
 * settings. The callbacks hold a reference to the chain, which must outlive this panel.
 */
#include "drone/screen/DroneControls.h"

#include "controls/Style.h"
#include "instrument/screen/Labels.h"

namespace vorla {
namespace {

struct Title {
    const char* text;
    platform::Point position;
};

constexpr int TITLE_FONT = 18;
constexpr std::array<Title, 5> TITLES{{
    {"OSCILLATORs", {10, 60}},
    {"FILTERs", {10, 250}},
    {"LFO", {10, 440}},
    {"DELAY", {10, 600}},
    {"MIXER", {10, 730}},
}};

// Only the start is given; the gap, font and direction keep the layout's defaults.
constexpr ButtonRow::Layout OSCILLATOR_ROW{{150, 55}};
constexpr std::array<Choice<int>, OSCILLATORS> OSCILLATOR_CHOICES{
    {{"O1", "osc0", 0}, {"O2", "osc1", 1}, {"O3", "osc2", 2}, {"O4", "osc3", 3}}};

const FilterControls::Setup FILTER_SETUP{
    .buttons = {95, 250},
    .sliders = {5, 290},
    .stretch = ValueSlider::ON_SCREEN,
    .lowShelfText = "lo-shlf",
    .highShelfText = "hi-shlf",
    .resonance = {"FilterRes", FILTERRES, drone::FILTERRES_START, "2 RES"},
    .gain = {"FilterGain", drone::FILTERGAIN, drone::FILTERGAIN_START, "10 GAIN"},
};

constexpr DelayControls::Layout DELAY_LAYOUT{
    .button = {80, 595}, .lengthSlider = {5, 635}, .mixSlider = {5, 675}, .stretch = ValueSlider::ON_SCREEN};

const ValueSlider::Setup VOLUME_SLIDER{"Vol", VOLUME, drone::VOLUME_START, "0 VOL"};
constexpr platform::Point VOLUME_AT{5, 760}, MUTE_AT{440, 760};

// Gives functions and not a reference to one delay, since a stored reference would stay with the
// oscillator that was current at construction.
DelayControls::Target currentDelay(DroneChain& chain) {
    return {
        .delay = [&chain]() -> sonvale::Delay& { return chain.current().delay; },
        .route = [&chain](bool on) { chain.current().setDelay(on); },
    };
}

}  // namespace

DroneControls::DroneControls(ButtonActions& actions, DroneChain& chain)
    : _chain(chain),
      _tone(add<TonePanel>(actions, chain)),
      _filter(*this, actions, FILTER_SETUP,
              FilterControls::targetOf([&chain]() -> Drone& { return chain.current().oscillator; })),
      _lfo(add<LfoPanel>(actions, chain)),
      _delay(*this, actions, DELAY_LAYOUT, currentDelay(chain)),
      _volumeSlider1(addAt<ValueSlider>(VOLUME_AT, VOLUME_SLIDER, ValueSlider::ON_SCREEN,
                                        [&chain](double volume) {
                                            // The slider counts in volume units and the channel in
                                            // gain, hence the division; show() multiplies by the
                                            // same factor on the way back.
                                            chain.current().setVolume(volume / VOLUME_PER_GAIN);
                                            return hundredthsLabel(volume, " VOL");
                                        })),
      _muteButton(
          ButtonRow(*this, actions, {MUTE_AT}).add("m", "muteButton", [this] { setMute(!_muteButton.selected()); })) {
    for (const Title& title : TITLES) addAt<platform::TextField>(title.position, plainText(TITLE_FONT), title.text);
    // A click reports the index to setOscillator(), which selects the button itself, so clicks and
    // loaded settings take the same path.
    ButtonRow(*this, actions, OSCILLATOR_ROW).addChoices(OSCILLATOR_CHOICES, _oscillatorButtons, [this](int ref) {
        setOscillator(ref);
    });
    // Last, because select() reaches only the buttons already in the group and show() needs all
    // the controls.
    setOscillator(chain.currentOsc);
}

void DroneControls::setOscillator(int ref) {
    // Must come before show(): both the settings read there and the controls' write-backs go to
    // the current channel.
    _chain.currentOsc = ref;
    _oscillatorButtons.select(ref);
    show(_chain.current().settings());
}

// Resets every channel, not just the current one, and leaves the choice of oscillator as it is.
// The view is then given default settings without reading the chain.
void DroneControls::clear() {
    for (DroneChannel& channel : _chain.channels) channel.clear();
    show({});
}

// Not purely a display: setMute(), for one, also writes to the current channel. The settings
// passed in should therefore be those of that channel, or they would overwrite its own.
void DroneControls::show(const OscillatorSettings& settings) {
    _tone.show(settings);
    _volumeSlider1.moveTo(settings.volume * VOLUME_PER_GAIN);
    setMute(settings.muted);

    _filter.updateFilterView(settings.filter.type);
    _filter.filterFreqSlider.setValue(settings.filter.frequency);
    _filter.filterResSlider.setValue(settings.filter.resonance);
    _filter.filterGainSlider.setValue(settings.filter.gain);

    _lfo.show(settings);

    _delay.setDelay(settings.delayOn);
    _delay.delayLengthSlider.setValue(settings.feedback);
    _delay.delayMixSlider.setValue(settings.wet);
}

// Sets button and sound together, so the button's selected state can serve as the mute flag that
// the next click inverts.
void DroneControls::setMute(bool mute) {
    _muteButton.setSelected(mute);
    _chain.current().setMute(mute);
}

}  // namespace vorla
