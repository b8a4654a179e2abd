#pragma once

#include "sonvale/format/midi/MidiBytes.h"
#include "sonvale/format/midi/MidiEvent.h"

namespace sonvale {

/// Only its type is read: texts, tempo and time signature change nothing here.
class MidiMetaEvent : public MidiEvent {
public:
    static constexpr int END_OF_TRACK = 0x2F;

    /// Reads the event from just after its status byte.
    MidiMetaEvent(double position, platform::ByteBuffer& bytes)
        : MidiEvent(position), _type(bytes.read<std::uint8_t>()) {
        const std::uint32_t length = readVarLen(bytes);
        if (_type != END_OF_TRACK) bytes.readBytes(length);
    }

    int type() const { return _type; }

private:
    int _type;
};

}  // namespace sonvale
