/*
 * Works out the voice's gain and frequency from a finger or a tilt reading. Both end in `play`,
 * which stores the gain, sends it scaled by the volume and maps the pitch position between the
 * frequency bounds.
 */
#include "theremin/screen/ThereminPlayer.h"

#include "instrument/sound/NoteTable.h"
#include "platform/Int32.h"
#include "state/Config.h"

namespace vorla {
namespace {

constexpr double FREQ_LIMIT = 15050;

}  // namespace

void ThereminPlayer::mouseMove(platform::Point position) {
    if (_controlsType != ControlsType::Touch || !_mouseDown) return;
    const bool onBar = position.y < BAR_HEIGHT || position.y > Config::baseHeight - BAR_HEIGHT;
    // A quarter of the way down gives a gain of 0.75. On a bar the gain is 0, but the pitch still
    // follows.
    play(onBar ? 0 : 1 - position.y / Config::baseHeight, position.x / Config::baseWidth);
}

void ThereminPlayer::mouseUp() {
    _mouseDown = false;
    _gain = 0;
    sendGain();
}

void ThereminPlayer::onAccelerometerUpdate(platform::Acceleration reading) {
    // Smoothed in touch mode too, so tilt play starts from how the device is held.
    // They settle at 1 - y, within 0..1, and at (2 - x) / 3.
    _ax = std::clamp((_ax - reading.y) / 2, -0.5, 0.5) + 0.5;
    _ay = (_ay - reading.x) / 2 / 2 + 0.5;
    if (_controlsType == ControlsType::Tilt) play(_ax, _ay);
}

void ThereminPlayer::play(double gain, double pitch) {
    // A move made while muted stores 0, so unmuting after it stays silent until the next one.
    _gain = _muted || _popupOn() ? 0 : gain;
    sendGain();
    // From 1000 Hz, a span of 15000 ends at 15050, not at 16000.
    const double freqMax = std::min(freqMin() + _freqRange, FREQ_LIMIT);
    _voice.setFrequency(sonvale::Mapping::mapExp(pitch, freqMin(), freqMax));
}

double ThereminPlayer::freqMin() const { return noteFrequency(platform::toInt32(_note)); }

void ThereminPlayer::updateVolume(double vol) {
    _volume = vol / VOLUME_PER_GAIN;
    if (!_muted) sendGain();
}

void ThereminPlayer::toggleMute() {
    _muted = !_muted;
    sendGain();
}

}  // namespace vorla
