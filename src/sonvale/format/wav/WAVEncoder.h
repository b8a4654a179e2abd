#pragma once

#include "sonvale/format/pcm/PCMEncoder.h"
#include "sonvale/format/wav/WAVStrategies.h"

namespace sonvale {

/// Writes a 44-byte header and keeps its two sizes up to date. Both are 0 until the first write.
class WAVEncoder final : public PCMEncoder {
public:
    explicit WAVEncoder(const IWAVIOStrategy* strategy);

    std::string fileExt() const override { return ".wav"; }

private:
    void writeHeader(platform::ByteBuffer& bytes) override;
    void updateHeader(platform::ByteBuffer& bytes, std::uint32_t numSamples) override;

    std::size_t _dataSizeOffset = 0;
};

}  // namespace sonvale
