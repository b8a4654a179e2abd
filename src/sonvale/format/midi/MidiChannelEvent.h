#pragma once

#include <string>

#include "platform/ByteBuffer.h"
#include "sonvale/format/midi/MidiEvent.h"

namespace sonvale {

class MidiChannelEvent final : public MidiEvent {
public:
    static constexpr int NOTE_OFF = 0x80;
    static constexpr int NOTE_ON = 0x90;
    static constexpr int AFTERTOUCH = 0xA0;
    static constexpr int CONTROLLER = 0xB0;
    static constexpr int PROGRAM_CHANGE = 0xC0;
    static constexpr int CHANNEL_AFTERTOUCH = 0xD0;
    static constexpr int PITCH_BEND = 0xE0;

    /// Reads the data bytes that `status` calls for.
    MidiChannelEvent(double position, int status, platform::ByteBuffer& bytes);

    int channelNum() const { return _status & 0x0F; }
    int type() const { return _status & 0xF0; }
    /// The data bytes; 0 where the message has none.
    int param0() const { return _param0; }
    int param1() const { return _param1; }

    std::string toString() const;

private:
    int _status;
    int _param0 = 0, _param1 = 0;
};

}  // namespace sonvale
