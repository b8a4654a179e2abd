/*
 * Builds the sliders and buttons and turns their changes into calls on the generator, the
 * sequencer or the transport. Slider callbacks pass the value on and return the text for their
 * label. Volume and mute meet in `sendGain`, which sends 0 while the mute button is selected and
 * `_volume` otherwise. `settings` gathers the panel's state for a slot, and `apply` puts such a
 * state back.
 */
#include "sequencer/screen/SoundPanel.h"

#include "instrument/screen/Labels.h"
#include "instrument/screen/WaveformChoices.h"

namespace vorla {
namespace {

constexpr double NOTELENGTH_MIN = 0.2, NOTELENGTH_MAX = 3;
constexpr double TEMPO_MIN = 10, TEMPO_MAX = 200;

const ValueSlider::Setup RELEASE_SLIDER{"Release", {NOTELENGTH_MIN, NOTELENGTH_MAX}, 1, "1.0 REL"};
const ValueSlider::Setup TEMPO_SLIDER{"Tempo", {TEMPO_MIN, TEMPO_MAX}, SequencerChain::START_BPM, "120 BPM"};
const ValueSlider::Setup VOLUME_SLIDER{"Volume", VOLUME, 0.5, "50 VOL"};

constexpr ButtonRow::Layout WAVEFORM_ROW{.start = {10, 50}, .gap = 8};
constexpr platform::Point RELEASE_AT{5, 90}, TEMPO_AT{5, 720}, VOLUME_AT{5, 760}, MUTE_AT{440, 760};

}  // namespace

// The volume callback ends in `sendGain`, which reads `_muteButton` and `_volume`. Both are
// initialised after the slider, so the callback must not run before they are.
SoundPanel::SoundPanel(ButtonActions& actions, SequencerChain& chain, Transport& transport)
    : _generator(chain.generator),
      _noteLengthSlider(addAt<ValueSlider>(RELEASE_AT, RELEASE_SLIDER, ValueSlider::ON_SCREEN,
                                           [&chain](double length) {
                                               chain.sequencer.updateNoteLength(length);
                                               return hundredthsLabel(length, " REL");
                                           })),
      _tempoSlider(addAt<ValueSlider>(TEMPO_AT, TEMPO_SLIDER, ValueSlider::ON_SCREEN,
                                      [&transport](double bpm) {
                                          transport.setTempo(bpm);
                                          return wholeLabel(bpm, " BPM");
                                      })),
      _volumeSlider(addAt<ValueSlider>(VOLUME_AT, VOLUME_SLIDER, ValueSlider::ON_SCREEN,
                                       [this](double volume) { return setVolume(volume); })),
      _muteButton(ButtonRow(*this, actions, {MUTE_AT}).add("m", "muteButton", [this] { toggleMute(); })) {
    ButtonRow(*this, actions, WAVEFORM_ROW).addChoices(WAVEFORM_CHOICES, _waveformButtons, [this](Waveform waveform) {
        setVoice(waveform);
    });
    // Only the button needs marking here: the chain's constructor has already given the generator
    // this waveform.
    _waveformButtons.select(_currentWaveform);
}

SoundSettings SoundPanel::settings() const {
    // The tempo is read from the slider because the engine's own is 0 during a pause.
    return {_generator.paramVolume.value(), muted(), _tempoSlider.position(), _noteLengthSlider.position(),
            _currentWaveform};
}

void SoundPanel::apply(const SoundSettings& settings) {
    // A slot holds the gain in force, so one saved muted comes back at "0 VOL".
    if (settings.gain != _volume) _volumeSlider.moveTo(settings.gain * VOLUME_PER_GAIN);
    // Taken straight from the slot, so the gain does not hang on the slider's range or on rounding
    // through VOLUME_PER_GAIN.
    _volume = settings.gain;
    _muteButton.setSelected(settings.muted);
    // Must follow both the gain and the mute state, since it combines the two.
    sendGain();
    _tempoSlider.moveTo(settings.tempo);
    _noteLengthSlider.moveTo(settings.noteLength);
    setVoice(settings.waveform);
}

void SoundPanel::setVoice(Waveform waveform) {
    _currentWaveform = waveform;
    _waveformButtons.select(waveform);
    _generator.setVoice(waveform);
}

std::string SoundPanel::setVolume(double volume) {
    _volume = volume / VOLUME_PER_GAIN;
    sendGain();
    return wholeLabel(volume * 100, " VOL");
}

// `_volume` stays untouched, so unmuting brings back the gain set before or during the mute.
void SoundPanel::toggleMute() {
    _muteButton.setSelected(!muted());
    sendGain();
}

}  // namespace vorla
