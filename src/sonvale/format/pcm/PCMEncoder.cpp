/*
 * Appends encoded frames, then has the header brought up to the new total; the end is noted first
 * and restored, or the next frames could land in the header.
 */
#include "sonvale/format/pcm/PCMEncoder.h"

namespace sonvale {

PCMEncoder::PCMEncoder(const IPCMIOStrategy* strategy) : _strategy(strategy) {
    if (!strategy) throw std::invalid_argument("strategy must not be null");
}

void PCMEncoder::write32BitStereo44KHz(platform::ByteBuffer& source, std::uint32_t numSamples) {
    _strategy->write32BitStereo44KHz(source, *_bytes, numSamples);
    _samplePosition += numSamples;

    const std::size_t end = _bytes->position();
    updateHeader(*_bytes, _samplePosition);
    _bytes->setPosition(end);
}

}  // namespace sonvale
