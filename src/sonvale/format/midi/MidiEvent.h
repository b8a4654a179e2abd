#pragma once

namespace sonvale {

class MidiEvent {
public:
    explicit MidiEvent(double position) : _position(position) {}

    /// In bars from the start of the track.
    double position() const { return _position; }

private:
    double _position;
};

}  // namespace sonvale
