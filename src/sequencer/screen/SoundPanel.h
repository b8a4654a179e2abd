#pragma once

#include "instrument/screen/ValueSlider.h"
#include "sequencer/SequencerSlot.h"
#include "sequencer/screen/Transport.h"
#include "sequencer/sound/SequencerChain.h"

namespace vorla {

/// The sound controls that are always in view: waveform, note length, tempo, volume and mute.
class SoundPanel final : public platform::Node {
public:
    SoundPanel(ButtonActions& actions, SequencerChain& chain, Transport& transport);

    SoundSettings settings() const;
    void apply(const SoundSettings& settings);

    bool sliderDragging() const {
        return _noteLengthSlider.dragging() || _tempoSlider.dragging() || _volumeSlider.dragging();
    }

private:
    void setVoice(Waveform waveform);
    std::string setVolume(double volume);
    void toggleMute();
    bool muted() const { return _muteButton.selected(); }
    void sendGain() { _generator.paramVolume.setValue(muted() ? 0 : _volume); }

    PolySynthKel& _generator;
    ButtonGroup<Waveform> _waveformButtons;
    Waveform _currentWaveform = SequencerChain::START_WAVEFORM;
    ValueSlider& _noteLengthSlider;
    ValueSlider& _tempoSlider;
    ValueSlider& _volumeSlider;
    ButtonB& _muteButton;
    /// The gain that the slider shows, and that is in force unless muted.
    double _volume = PolySynthKel::START_GAIN;
};

}  // namespace vorla
