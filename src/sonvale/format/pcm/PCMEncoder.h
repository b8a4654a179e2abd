#pragma once

#include <memory>
#include <string>

#include "sonvale/format/pcm/IPCMIOStrategy.h"

namespace sonvale {

/// Encodes float pairs into a growing file in memory.
class PCMEncoder : public platform::Interface {
public:
    explicit PCMEncoder(const IPCMIOStrategy* strategy);

    /// Encodes `numSamples` frames from the source's position on.
    void write32BitStereo44KHz(platform::ByteBuffer& source, std::uint32_t numSamples);

    /// A complete file after every write; null after `dispose`.
    const std::shared_ptr<platform::ByteBuffer>& bytes() const { return _bytes; }
    virtual std::string fileExt() const { return ".raw"; }
    const IPCMIOStrategy& strategy() const { return *_strategy; }

    void dispose() { _bytes.reset(); }

protected:
    /// A subclass calls this from its own constructor, where the override is in force.
    virtual void writeHeader(platform::ByteBuffer& /*bytes*/) {}
    /// `numSamples` is the total so far. The buffer's position is put back afterwards.
    virtual void updateHeader(platform::ByteBuffer& /*bytes*/, std::uint32_t /*numSamples*/) {}

private:
    const IPCMIOStrategy* _strategy;
    std::shared_ptr<platform::ByteBuffer> _bytes = std::make_shared<platform::ByteBuffer>();
    std::uint32_t _samplePosition = 0;
};

}  // namespace sonvale
