#pragma once

#include "platform/ByteBuffer.h"
#include "platform/Interface.h"
#include "sonvale/format/FormatInfo.h"

namespace sonvale {

/// Converts between float pairs and one stored sample format. Strategies hold no changing state.
class IPCMIOStrategy : public platform::Interface {
public:
    virtual bool supports(const FormatInfo& info) const = 0;

    /// Appends `length` stored frames, from frame `start` on, to `target`.
    virtual void read32BitStereo44KHz(platform::ByteBuffer& source, double dataOffset, platform::ByteBuffer& target,
                                      double length, double start) const = 0;
    /// Appends `numSamples` float pairs, from the source's position on, to `target`.
    virtual void write32BitStereo44KHz(platform::ByteBuffer& source, platform::ByteBuffer& target,
                                       std::uint32_t numSamples) const = 0;

    virtual std::uint32_t blockAlign() const = 0;
    virtual FormatTag compressionType() const = 0;
    virtual double samplingRate() const = 0;
    virtual std::uint32_t numChannels() const = 0;
    virtual std::uint32_t bits() const = 0;
};

}  // namespace sonvale
