/*
 * Plays looping string samples through a mixer into the engine, under sliders for tempo and
 * volume. Construction only prepares the loops and the tempo parameter; init() wires them to the
 * mixer and the engine, adds the sliders and announces READY last. After that, slider moves alone
 * drive the code: tempo goes to the engine and each volume to its mixer input.
 */
#include "app/KelvaroSampler.h"

#include "instrument/screen/Labels.h"
#include "instrument/screen/ValueSlider.h"

namespace vorla {
namespace {

constexpr Range TEMPO{KelvaroSampler::TEMPO_MIN, KelvaroSampler::TEMPO_MAX};

// The loops start at this tempo and at the mixer's own gain, whatever the sliders show.
constexpr double START_BPM = 60;
// The middle of the tempo range: (10 + 300) / 2.
constexpr double SLIDER_START_BPM = 155;

constexpr platform::Point FIRST_VOLUME_AT{5, 300};
constexpr double VOLUME_PITCH = 100;

sonvale::ContinuousSyncedLoop loopOf(sonvale::WAVDecoder& sound, double bars) {
    return {sound, sound.numSamples(), bars};
}

}  // namespace

KelvaroSampler::KelvaroSampler()
    : _sample3(loopOf(Sounds::instance().STRINGS_G_3, 2)),
      _sample6(loopOf(Sounds::instance().STRINGS_G_6, 2)),
      _sample9(loopOf(Sounds::instance().STRINGS_G_9, 2)),
      _parameterTempo("Tempo", TEMPO.positionOf(SLIDER_START_BPM)),
      _loopA(loopOf(Sounds::instance().ONE_BAR_LOOP_1, 1)),
      _loopB(loopOf(Sounds::instance().ONE_BAR_LOOP_2, 1)),
      _tune(Midi::instance().MIDI_TUNE_2.toTimeEventContainer(0)) {}

void KelvaroSampler::init() {
    _mixer.connectAt(_sample3.signalOutput, 0);
    _mixer.connectAt(_sample6.signalOutput, 1);
    _mixer.connectAt(_sample9.signalOutput, 2);
    engine.setBpm(START_BPM);
    // The loops go in ahead of the mixer that takes their outputs. These are pointers to members,
    // so they hold good only while this screen lives.
    engine.processors().insert(engine.processors().end(), {&_sample3, &_sample6, &_sample9, &_mixer});

    _parameterTempo.addObserver(*this);
    addParameterSlider(_parameterTempo).setName(_parameterTempo.name());
    for (int input = 0; input < LOOPS; ++input) addVolumeSlider(input);

    engine.setInput(&_mixer.signalOutput);
    dispatchEvent(CustomEvent(CustomEvent::READY));
}

void KelvaroSampler::addVolumeSlider(int input) {
    // Inputs 0, 1 and 2 sit at y 300, 400 and 500, and are named from 1 upwards.
    const platform::Point position{FIRST_VOLUME_AT.x, FIRST_VOLUME_AT.y + VOLUME_PITCH * input};
    const ValueSlider::Setup setup{"Vol", VOLUME, VOLUME_START, ""};
    auto& slider = addAt<ValueSlider>(position, setup, ValueSlider::Stretch{1, 1}, [this, input](double gain) {
        _mixer.setGainAt(gain, input);
        return hundredthsLabel(gain, " VOL");
    });
    slider.setName("volumeSlider" + std::to_string(input + 1));
}

// The tempo is the one parameter observed, so the sender needs no check. Its value is a slider
// position, not beats a minute.
void KelvaroSampler::onParameterChanged(sonvale::Parameter& parameter) {
    engine.setBpm(TEMPO.valueAt(parameter.value()));
}

}  // namespace vorla
