#pragma once

#include <array>
#include <vector>

#include "sonvale/format/midi/MidiChannelEvent.h"

namespace sonvale {

class MidiTrack final {
public:
    using Channels = std::array<std::vector<MidiChannelEvent>, 16>;

    explicit MidiTrack(int index) : _index(index) {}

    /// Reads a track chunk's content up to its end-of-track event. `timeDivision` is in ticks per bar.
    void decode(platform::ByteBuffer& bytes, int timeDivision);

    /// Each in file order.
    const Channels& channels() const { return _channels; }

    std::string toString() const { return "[MidiTrack index: " + std::to_string(_index) + "]"; }

private:
    int _index;
    Channels _channels;
};

}  // namespace sonvale
