/*
 * Reads the data bytes of one channel message, as many as the type in the upper half of its status
 * calls for.
 */
#include "sonvale/format/midi/MidiChannelEvent.h"

#include "platform/Decimal.h"
#include "sonvale/format/midi/MidiBytes.h"

namespace sonvale {

MidiChannelEvent::MidiChannelEvent(double position, int status, platform::ByteBuffer& bytes)
    : MidiEvent(position), _status(status) {
    if (type() < NOTE_OFF) {
        // Data before the track's first status byte.
        skipMessage(bytes);
        return;
    }
    _param0 = bytes.read<std::uint8_t>();
    // These two types carry a single data byte: 0xC5 and 0x07 give channel 5 and a param0 of 7.
    if (type() != PROGRAM_CHANGE && type() != CHANNEL_AFTERTOUCH) _param1 = bytes.read<std::uint8_t>();
}

std::string MidiChannelEvent::toString() const {
    return "[MidiChannelEvent position: " + platform::shortestDecimal(position()) +
           ",channelNum: " + std::to_string(channelNum()) + ", type: " + std::to_string(type()) + "]";
}

}  // namespace sonvale
