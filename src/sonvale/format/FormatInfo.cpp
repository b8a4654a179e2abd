/*
 * Renders a sound's description as one line of text, writing a missing compression type as null
 * and working out the block alignment from bits and channels, such as 4 for 16-bit stereo.
 */
#include "sonvale/format/FormatInfo.h"

#include "platform/Decimal.h"

namespace sonvale {

using platform::shortestDecimal;

std::string FormatInfo::toString() const {
    return "[AudioFormatHeader compressionType: " + (compressionType ? std::to_string(*compressionType) : "null") +
           ", samplingRate: " + shortestDecimal(samplingRate) + ", numChannels: " + std::to_string(numChannels) +
           ", bits: " + std::to_string(bits) + ", blockAlign: " + std::to_string(blockAlign()) +
           ", numSamples: " + shortestDecimal(numSamples) + ", dataOffset: " + shortestDecimal(dataOffset) + "]";
}

}  // namespace sonvale
