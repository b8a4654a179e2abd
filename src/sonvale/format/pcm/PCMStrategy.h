/*
 * Answers all questions about a strategy's format from one description, fixed at construction. Its
 * frame count and data offset stay 0 and play no part. The interface is inherited virtually, so a
 * class that also reaches it by another path can share a single base.
 */
#pragma once

#include "sonvale/format/pcm/IPCMIOStrategy.h"

namespace sonvale {

/// The description that every strategy carries.
class PCMStrategy : public virtual IPCMIOStrategy {
public:
    PCMStrategy(FormatTag compressionType, double samplingRate, std::uint32_t numChannels, std::uint32_t bits)
        : _format{compressionType, samplingRate, numChannels, bits} {}

    bool supports(const FormatInfo& info) const final {
        // All four must be equal. A strategy without a tag matches only a sound without one, and a
        // NaN rate matches nothing.
        return info.compressionType == compressionType() && info.samplingRate == samplingRate() &&
               info.numChannels == numChannels() && info.bits == bits();
    }

    std::uint32_t blockAlign() const final { return _format.blockAlign(); }
    FormatTag compressionType() const final { return _format.compressionType; }
    double samplingRate() const final { return _format.samplingRate; }
    std::uint32_t numChannels() const final { return _format.numChannels; }
    std::uint32_t bits() const final { return _format.bits; }

private:
    FormatInfo _format;
};

}  // namespace sonvale
