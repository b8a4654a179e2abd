/*
 * Lays down the chunk headers ahead of the samples, then goes back to patch the two size fields,
 * the second at the offset that `writeHeader` noted in `_dataSizeOffset`.
 */
#include "sonvale/format/wav/WAVEncoder.h"

#include "sonvale/format/wav/WAVTags.h"

namespace sonvale {
namespace {

constexpr std::size_t RIFF_SIZE_OFFSET = 4;
constexpr std::size_t CHUNK_HEADER_SIZE = 8;
// The six fields after this size take 2 + 2 + 4 + 4 + 2 + 2 bytes.
constexpr std::uint32_t FMT_SIZE = 16;

}  // namespace

// The base is complete by now, so the call reaches this class's override and `_dataSizeOffset`
// keeps what it stores.
WAVEncoder::WAVEncoder(const IWAVIOStrategy* strategy) : PCMEncoder(strategy) { writeHeader(*bytes()); }

void WAVEncoder::writeHeader(platform::ByteBuffer& bytes) {
    const IPCMIOStrategy& format = strategy();
    const std::uint32_t rate = platform::toInt32(format.samplingRate());

    bytes.setEndian(std::endian::little);
    bytes.write<std::uint32_t>(WAVTags::RIFF);
    bytes.write<std::uint32_t>(0);
    bytes.write<std::uint32_t>(WAVTags::WAVE);

    bytes.write<std::uint32_t>(WAVTags::FMT);
    bytes.write<std::uint32_t>(FMT_SIZE);
    bytes.write<std::uint16_t>(format.compressionType().value_or(0));
    bytes.write<std::uint16_t>(format.numChannels());
    bytes.write<std::uint32_t>(rate);
    bytes.write<std::uint32_t>(rate * format.blockAlign());
    bytes.write<std::uint16_t>(format.blockAlign());
    bytes.write<std::uint16_t>(format.bits());

    bytes.write<std::uint32_t>(WAVTags::DATA);
    _dataSizeOffset = bytes.position();
    bytes.write<std::uint32_t>(0);
}

void WAVEncoder::updateHeader(platform::ByteBuffer& bytes, std::uint32_t numSamples) {
    bytes.setPosition(RIFF_SIZE_OFFSET);
    // The RIFF size leaves out its own id and size field: 10 frames of 4 bytes make an 84-byte
    // file, so 76 here and 40 below.
    bytes.write<std::uint32_t>(bytes.length() - CHUNK_HEADER_SIZE);
    bytes.setPosition(_dataSizeOffset);
    bytes.write<std::uint32_t>(numSamples * strategy().blockAlign());
}

}  // namespace sonvale
