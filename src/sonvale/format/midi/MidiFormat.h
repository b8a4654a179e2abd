#pragma once

#include <string_view>

#include "sonvale/core/TimeEventContainer.h"
#include "sonvale/format/midi/MidiTrack.h"

namespace sonvale {

/// A Standard MIDI File. A bar is taken to be four quarter notes, whatever the file's time signature.
class MidiFormat final {
public:
    static constexpr std::array<std::string_view, 3> TYPE_DESCRIPTION{
        "single multi-channel track",
        "one or more simultaneous tracks (or MIDIoutputPorts) of a sequence",
        "one or more sequentially independent single-track patterns",
    };

    /// Strict: a 6-byte header, exactly the announced tracks and no system-exclusive message, or it throws.
    static MidiFormat decode(platform::ByteBuffer bytes);

    MidiFormat(int formatType, int timeDivision, std::vector<MidiTrack> tracks)
        : _formatType(formatType), _timeDivision(timeDivision), _tracks(std::move(tracks)) {}

    int formatType() const { return _formatType; }
    /// Ticks per bar.
    int timeDivision() const { return _timeDivision; }
    const std::vector<MidiTrack>& tracks() const { return _tracks; }

    /// The notes of all tracks and channels, each delayed by a random share of `shift` bars.
    /// A note that never ends is dropped.
    TimeEventContainer toTimeEventContainer(double shift = 0) const;

    void dispose() { _tracks.clear(); }

    std::string toString() const;

private:
    int _formatType;
    int _timeDivision;
    std::vector<MidiTrack> _tracks;
};

}  // namespace sonvale
