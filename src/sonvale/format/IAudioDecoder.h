#pragma once

#include "platform/ByteBuffer.h"
#include "platform/Interface.h"

namespace sonvale {

class IAudioDecoder : public platform::Interface {
public:
    /// Appends up to `length` frames from frame `start` on, as float pairs at 44,100 Hz. Returns how many.
    virtual double extract(platform::ByteBuffer& target, double length, double start) = 0;
};

}  // namespace sonvale
