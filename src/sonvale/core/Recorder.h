#pragma once

#include <list>
#include <optional>

#include "sonvale/core/WaitingTake.h"
#include "sonvale/core/constants.h"
#include "sonvale/format/wav/WAVEncoder.h"

namespace sonvale {

/// The engine's tape: encodes blocks into a 16-bit stereo WAV file, and offers it for saving when stopped.
class Recorder final {
public:
    static constexpr int BUFFER_SIZE = blockSize;

    /// Starts afresh; takes that still wait for their file are not disturbed.
    void start();
    /// Does nothing unless a recording runs.
    void stop();

    /// Null unless a recording runs.
    WAVEncoder* encoder() { return _encoder ? &*_encoder : nullptr; }
    bool running() const { return _encoder.has_value(); }

    /// Where the engine puts a block of float pairs before it calls `encodeBuffer`.
    platform::ByteBuffer& buffer() { return _buffer; }
    void encodeBuffer();

private:
    std::optional<WAVEncoder> _encoder;
    platform::ByteBuffer _buffer{sizeof(float) * 2 * BUFFER_SIZE, std::endian::native};
    std::list<WaitingTake> _waiting;
};

}  // namespace sonvale
