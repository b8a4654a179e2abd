#pragma once

#include <functional>

#include "platform/Accelerometer.h"
#include "platform/Geometry.h"
#include "theremin/ThereminSlot.h"
#include "theremin/sound/ThereminProcessor.h"

namespace vorla {

/// Turns a finger or the device's tilt into the voice's gain and pitch: loud at the top, high at the right.
class ThereminPlayer {
public:
    /// The strips at the top and bottom carry the controls and are silent.
    static constexpr double BAR_HEIGHT = 55;

    /// While `popupOn` says so, the pitch follows but nothing sounds.
    ThereminPlayer(ThereminProcessor& voice, std::function<bool()> popupOn)
        : _voice(voice), _popupOn(std::move(popupOn)) {}

    /// A press alone is silent.
    void mouseDown() { _mouseDown = true; }
    /// In canvas units. Beyond the canvas the pitch leaves its bounds.
    void mouseMove(platform::Point position);
    void mouseUp();
    void onAccelerometerUpdate(platform::Acceleration reading);

    // New bounds, and a new mode, apply from the next move or reading.
    double note() const { return _note; }
    void updateFreqStart(double note) { _note = note; }
    double freqMin() const;
    double freqRange() const { return _freqRange; }
    void updateFreqRange(double range) { _freqRange = range; }
    ControlsType controlsType() const { return _controlsType; }
    void setControls(ControlsType type) { _controlsType = type; }

    /// Takes the slider's value, and applies at once.
    void updateVolume(double vol);

    bool muted() const { return _muted; }
    void toggleMute();
    /// Sends nothing to the voice.
    void setMuted(bool muted) { _muted = muted; }

private:
    void play(double gain, double pitch);
    void sendGain() { _voice.setGain(_muted ? 0 : _gain * _volume); }

    ThereminProcessor& _voice;
    std::function<bool()> _popupOn;
    ControlsType _controlsType = ControlsType::Touch;
    bool _mouseDown = false;
    bool _muted = false;
    /// What the finger or the tilt last asked for, before the volume.
    double _gain = 0;
    double _volume = theremin::VOLUME_START / VOLUME_PER_GAIN;
    double _note = theremin::NOTE_START;
    double _freqRange = theremin::RANGE_START;
    /// The smoothed tilt, as gain and as pitch position.
    double _ax = 0, _ay = 0;
};

}  // namespace vorla
