/*
 * Reads delta times and events up to the end-of-track event and files the channel messages by
 * channel. Ticks add up over all events, meta events included, and are divided by the ticks per
 * bar: 2880 at 1920 is bar 1.5.
 */
#include "sonvale/format/midi/MidiTrack.h"

#include "sonvale/format/midi/MidiMetaEvent.h"

namespace sonvale {
namespace {

constexpr int FIRST_SYSEX_STATUS = 0xF0;
constexpr int FIRST_META_STATUS = 0xF8;

}  // namespace

void MidiTrack::decode(platform::ByteBuffer& bytes, int timeDivision) {
    double ticks = 0;
    int runningStatus = 0;
    while (true) {
        ticks += readVarLen(bytes);
        const double position = ticks / timeDivision;
        const int status = bytes.read<std::uint8_t>();

        if (status >= FIRST_META_STATUS) {
            if (MidiMetaEvent(position, bytes).type() == MidiMetaEvent::END_OF_TRACK) return;
            continue;
        }
        if (status >= FIRST_SYSEX_STATUS) throw std::runtime_error("SysEx is not supported yet.");

        if (status < MIDI_TOP_BIT) {
            // Running status: this byte is already data, so it goes back to be read under the last
            // status.
            bytes.setPosition(bytes.position() - 1);
        } else {
            runningStatus = status;
        }
        const MidiChannelEvent event(position, runningStatus, bytes);
        _channels[event.channelNum()].push_back(event);
    }
}

}  // namespace sonvale
