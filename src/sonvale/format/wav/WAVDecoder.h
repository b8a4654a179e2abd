#pragma once

#include "sonvale/format/pcm/PCMDecoder.h"

namespace sonvale {

/// Reads a RIFF/WAVE file. Any bytes give a decoder, a `FormatError` or an `EndOfFileError`; a file shorter
/// than its header claims gives the latter when the missing frames are extracted.
class WAVDecoder final : public PCMDecoder {
public:
    explicit WAVDecoder(std::shared_ptr<platform::ByteBuffer> file);

    static FormatInfo parseHeader(platform::ByteBuffer& bytes);

    double numSamples() const override { return _header.numSamples; }
    double dataOffset() const override { return _header.dataOffset; }
    std::uint32_t blockAlign() const override { return _header.blockAlign(); }

    /// For owners that cannot do without the sound: throws the `FormatError` that says what is not supported.
    void requireSupported() const;

private:
    FormatInfo _header;
};

}  // namespace sonvale
