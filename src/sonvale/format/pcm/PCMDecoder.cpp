/*
 * Cuts a request for frames down to what is stored and leaves the conversion itself to the
 * strategy.
 */
#include "sonvale/format/pcm/PCMDecoder.h"

#include <cmath>

#include "platform/Decimal.h"

namespace sonvale {

PCMDecoder::PCMDecoder(std::shared_ptr<platform::ByteBuffer> bytes, const IPCMIOStrategy* strategy)
    : _bytes(std::move(bytes)), _strategy(strategy) {
    if (!_bytes) throw std::invalid_argument("bytes must not be null");
}

double PCMDecoder::extract(platform::ByteBuffer& target, double length, double start) {
    // Asking for 1000 frames from 44000 on in a sound of 44100 gives 100. A start at or past the
    // end gives 0, as does a NaN length, which the negated test catches.
    const double frames = std::floor(std::min(length, numSamples() - start));
    if (!(frames > 0)) return 0;
    strategy().read32BitStereo44KHz(*_bytes, dataOffset(), target, frames, start);
    return frames;
}

double PCMDecoder::getNumSamples(double rate) const {
    // At the stored rate the count comes back unrounded. Otherwise 44100 frames at 44100 Hz make
    // 22050 at 22050.
    return rate == samplingRate() ? numSamples() : std::floor(numSamples() * rate / samplingRate());
}

std::string PCMDecoder::toString() const {
    const std::string strategy =
        supported() ? std::to_string(bits()) + "-bit " + (numChannels() == 1 ? "mono" : "stereo") : "null";
    return "[Decoder strategy: " + strategy + ", numSamples: " + platform::shortestDecimal(numSamples()) + "]";
}

const IPCMIOStrategy& PCMDecoder::strategy() const {
    if (!_strategy) throw std::logic_error("The decoder has no strategy.");
    return *_strategy;
}

}  // namespace sonvale
