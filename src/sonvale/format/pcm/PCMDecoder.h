/*
 * Decodes sound bytes held in memory. The frame count, data offset and frame size are virtual:
 * here they describe bare samples that fill the whole buffer, and a subclass that knows of a
 * header can override them. Extraction and the derived figures go through these methods, so they
 * follow such an override.
 */
#pragma once

#include <memory>
#include <string>

#include "sonvale/format/IAudioDecoder.h"
#include "sonvale/format/pcm/IPCMIOStrategy.h"

namespace sonvale {

/// Reads stored samples through a strategy. Ask `supported` first: whatever needs the strategy throws without one.
class PCMDecoder : public IAudioDecoder {
public:
    PCMDecoder(std::shared_ptr<platform::ByteBuffer> bytes, const IPCMIOStrategy* strategy);

    double extract(platform::ByteBuffer& target, double length, double start) override;

    bool supported() const { return _strategy != nullptr; }

    // 400 bytes at 4 a frame are 100 frames. An incomplete last frame leaves a fraction, which
    // `extract` cuts off.
    virtual double numSamples() const { return static_cast<double>(_bytes->length()) / blockAlign(); }
    virtual double dataOffset() const { return 0; }
    virtual std::uint32_t blockAlign() const { return strategy().blockAlign(); }

    double seconds() const { return numSamples() / samplingRate(); }
    /// How many frames the sound would have at `rate`.
    double getNumSamples(double rate = 44100) const;

    FormatTag compressionType() const { return strategy().compressionType(); }
    double samplingRate() const { return strategy().samplingRate(); }
    std::uint32_t numChannels() const { return strategy().numChannels(); }
    std::uint32_t bits() const { return strategy().bits(); }

    /// Null after `dispose`.
    const std::shared_ptr<platform::ByteBuffer>& bytes() const { return _bytes; }
    void dispose() { _bytes.reset(); }

    std::string toString() const;

protected:
    // For a subclass that has to read the file before it can choose.
    void setStrategy(const IPCMIOStrategy* strategy) { _strategy = strategy; }

private:
    const IPCMIOStrategy& strategy() const;

    std::shared_ptr<platform::ByteBuffer> _bytes;
    // Not owned, so it must outlive the decoder.
    const IPCMIOStrategy* _strategy;
};

}  // namespace sonvale
