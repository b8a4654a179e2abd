/*
 * Reads a WAV file's header and picks the strategy that fits it. Parsing walks the chunks, keeps
 * what the format and data chunks say and passes over the rest. The result is compared with eight
 * shared strategies, and if none fits the decoder is left without one. Construction does not throw
 * for that: a caller who wants the reason as an error asks for it afterwards, and it is worked out
 * from the kept header.
 */
#include "sonvale/format/wav/WAVDecoder.h"

#include <limits>

#include "sonvale/format/FormatError.h"
#include "sonvale/format/wav/WAVStrategies.h"
#include "sonvale/format/wav/WAVTags.h"

namespace sonvale {
namespace {

const IPCMIOStrategy* strategyFor(const FormatInfo& header) {
    const std::array<const IWAVIOStrategy*, 8> flavours{&WAV16BitStereo44Khz::INSTANCE, &WAV16BitMono44Khz::INSTANCE,
                                                        &WAV32BitStereo44Khz::INSTANCE, &WAV32BitMono44Khz::INSTANCE,
                                                        &WAV24BitStereo44Khz::INSTANCE, &WAV24BitMono44Khz::INSTANCE,
                                                        &WAV8BitStereo44Khz::INSTANCE,  &WAV8BitMono44Khz::INSTANCE};
    const auto* found = std::ranges::find_if(flavours, [&](const auto* flavour) { return flavour->supports(header); });
    return found == flavours.end() ? nullptr : *found;
}

// RIFF pads an odd-sized chunk with a zero, but not every writer does. No chunk id begins with one.
void moveToNextChunk(platform::ByteBuffer& bytes, std::size_t chunkStart, std::size_t chunkSize) {
    // Starts again from the chunk's beginning, however much of it was read, so a format chunk with
    // extra fields is passed whole. A size that runs past the end of the file is cut there, which
    // ends the walk.
    bytes.setPosition(chunkStart);
    bytes.readBytes(std::min(chunkSize, bytes.bytesAvailable()));
    if (chunkSize % 2 == 1 && bytes.bytesAvailable() > 0 && bytes.bytes()[bytes.position()] == 0) bytes.readBytes(1);
}

}  // namespace

// The order matters: the base refuses a null file before the header is parsed from its bytes, and
// the strategy can be chosen only once the header is there.
WAVDecoder::WAVDecoder(std::shared_ptr<platform::ByteBuffer> file)
    : PCMDecoder(std::move(file), nullptr), _header(parseHeader(*bytes())) {
    setStrategy(strategyFor(_header));
}

FormatInfo WAVDecoder::parseHeader(platform::ByteBuffer& bytes) {
    bytes.setEndian(std::endian::little);
    bytes.setPosition(0);
    if (bytes.read<std::uint32_t>() != WAVTags::RIFF) throw FormatError::TAG_MISMATCH;
    bytes.read<std::uint32_t>();  // the RIFF size, which an empty recording leaves at 0
    if (bytes.read<std::uint32_t>() != WAVTags::WAVE) throw FormatError::TAG_MISMATCH;

    // NaN equals nothing, so a file without a format chunk finds no strategy. Its missing tag is
    // then reported as an unsupported compression type.
    FormatInfo info{std::nullopt, std::numeric_limits<double>::quiet_NaN()};
    double blockAlign = 0;
    double dataLength = 0;
    // A chunk's id and size take 8 bytes; a shorter remainder is ignored.
    while (bytes.bytesAvailable() >= 8) {
        const auto id = bytes.read<std::uint32_t>();
        const auto size = bytes.read<std::uint32_t>();
        const std::size_t start = bytes.position();
        if (id == WAVTags::FMT) {
            info.compressionType = bytes.read<std::uint16_t>();
            info.numChannels = bytes.read<std::uint16_t>();
            info.samplingRate = bytes.read<std::uint32_t>();
            bytes.read<std::uint32_t>();  // the byte rate
            blockAlign = bytes.read<std::uint16_t>();
            info.bits = bytes.read<std::uint16_t>();
        } else if (id == WAVTags::DATA) {
            info.dataOffset = static_cast<double>(start);
            dataLength = size;
        }
        moveToNextChunk(bytes, start, size);
    }
    // Left until after the walk, as the data chunk may come before the format chunk. 176400 bytes
    // at 4 a frame are 44100 frames; without a frame size the count is 0 instead of a division by
    // 0.
    info.numSamples = blockAlign > 0 ? dataLength / blockAlign : 0;
    return info;
}

void WAVDecoder::requireSupported() const {
    if (supported()) return;
    // Reports the first property that is out of line. A header that passes all three tests has a
    // known tag, rate and channel count, which leaves the width to blame, by itself or in its
    // pairing with the tag.
    if (_header.compressionType != WAV_INTEGER_TAG && _header.compressionType != WAV_FLOAT_TAG)
        throw FormatError::COMPRESSION_TYPE;
    if (_header.samplingRate != WAV16BitStereo44Khz::INSTANCE.samplingRate()) throw FormatError::SAMPLING_RATE;
    if (_header.numChannels != 1 && _header.numChannels != 2) throw FormatError::NUM_CHANNELS;
    throw FormatError::BIT;
}

}  // namespace sonvale
