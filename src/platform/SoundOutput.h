#pragma once

#include <functional>

#include "platform/ByteBuffer.h"
#include "platform/Interface.h"
#include "platform/SoundMeter.h"
#include "platform/Subscription.h"

namespace platform {

struct SampleRequest {
    /// Frames handed over before this request.
    double position;
    /// Empty on arrival. Takes float pairs, left before right, in the processor's own byte order.
    ByteBuffer& data;
};

/// A stereo stream that asks for a block, between other handlers, whenever the last one is used up.
/// Like a converter, it holds what it plays within -1 and 1.
class SoundOutput : public Interface {
public:
    static constexpr int FRAME_RATE = 44100;
    static constexpr int BYTES_PER_FRAME = 2 * sizeof(float);

    using Source = std::function<void(const SampleRequest&)>;

    /// Plays until the subscription ends or a request is answered with no frames.
    virtual Subscription play(Source source) = 0;

    /// How much has been heard, in milliseconds.
    virtual double position() const = 0;

    /// Peaks and snapshots of what is being played.
    virtual const SoundMeter& meter() const = 0;
};

}  // namespace platform
