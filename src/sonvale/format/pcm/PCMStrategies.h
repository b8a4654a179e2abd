/*
 * Converts runs of frames between float pairs and stored samples, leaving the form of a single
 * sample to a codec. Codec and channel count are template parameters, so the calls for each sample
 * are bound at compile time and one virtual call covers a run. Reading finds its place from a
 * frame number, whereas writing goes on from where both buffers stand.
 */
#pragma once

// The eight sample formats: four widths, each in mono and stereo.

#include "sonvale/format/pcm/PCMStrategy.h"
#include "sonvale/format/pcm/SampleCodecs.h"

namespace sonvale {

/// Mono is read into both channels and written as their mean.
template <class Codec, std::uint32_t CHANNELS>
class PCM44Khz : public PCMStrategy {
public:
    explicit PCM44Khz(FormatTag compressionType = std::nullopt, Codec codec = {})
        : PCMStrategy(compressionType, 44100, CHANNELS, Codec::BITS), _codec(codec) {}

    void read32BitStereo44KHz(platform::ByteBuffer& source, double dataOffset, platform::ByteBuffer& target,
                              double length, double start) const final {
        // Frame 100 of 16-bit stereo behind 44 bytes starts at 44 + 100 * 4 = 444. The range is
        // checked before the offset is narrowed to 32 bits. An offset equal to the length passes,
        // as a run of no frames may start there, and the negated test also refuses NaN.
        const double offset = dataOffset + start * blockAlign();
        if (!(offset >= 0 && offset <= static_cast<double>(source.length()))) throw platform::EndOfFileError();
        source.setPosition(static_cast<std::uint32_t>(platform::toInt32(offset)));
        // Counts from 1 up to the length, so that a length of 2.5 gives two whole frames.
        for (std::size_t frame = 1; static_cast<double>(frame) <= length; ++frame) {
            const double left = _codec.read(source);
            // A mono frame holds one sample; a second read would take the next frame's.
            const double right = CHANNELS == 2 ? _codec.read(source) : left;
            target.write<float>(static_cast<float>(left));
            target.write<float>(static_cast<float>(right));
        }
    }

    void write32BitStereo44KHz(platform::ByteBuffer& source, platform::ByteBuffer& target,
                               std::uint32_t numSamples) const final {
        for (std::uint32_t frame = 0; frame < numSamples; ++frame) {
            const double left = source.read<float>();
            const double right = source.read<float>();
            if constexpr (CHANNELS == 2) {
                _codec.write(target, left);
                _codec.write(target, right);
            } else {
                _codec.write(target, (left + right) * 0.5);
            }
        }
    }

private:
    Codec _codec;
};

// Samples of 8 bits may be signed or not, which the format description cannot express, so the
// caller has to say.
template <std::uint32_t CHANNELS>
class PCM8Bit44Khz : public PCM44Khz<Int8Codec, CHANNELS> {
public:
    explicit PCM8Bit44Khz(bool isSigned, FormatTag compressionType = std::nullopt)
        : PCM44Khz<Int8Codec, CHANNELS>(compressionType, {isSigned}) {}
};

using PCM8BitMono44Khz = PCM8Bit44Khz<1>;
using PCM8BitStereo44Khz = PCM8Bit44Khz<2>;
using PCM16BitMono44Khz = PCM44Khz<Int16Codec, 1>;
using PCM16BitStereo44Khz = PCM44Khz<Int16Codec, 2>;
using PCM24BitMono44Khz = PCM44Khz<Int24Codec, 1>;
using PCM24BitStereo44Khz = PCM44Khz<Int24Codec, 2>;
using PCM32BitFloatMono44Khz = PCM44Khz<Float32Codec, 1>;
using PCM32BitFloatStereo44Khz = PCM44Khz<Float32Codec, 2>;

}  // namespace sonvale
