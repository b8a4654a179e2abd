// Any bytes give frames, an unsupported format, a format error or the end-of-file error.

#include <cmath>
#include <cstdlib>

#include "sonvale/format/FormatError.h"
#include "sonvale/format/wav/WAVDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        sonvale::WAVDecoder decoder(std::make_shared<platform::ByteBuffer>(std::span(data, size)));
        if (!std::isfinite(decoder.numSamples())) std::abort();
        if (!decoder.supported()) return 0;
        // For 101 frames the starts are 0 and 50. The second read asks for the full count from the
        // middle on, and so tests running past the end.
        for (const double start : {0.0, std::floor(decoder.numSamples() / 2)}) {
            platform::ByteBuffer frames;
            const double count = decoder.extract(frames, decoder.getNumSamples(), start);
            // Each frame must come out as two floats, so a count of 10 has to match 80 bytes.
            if (count * 2 * sizeof(float) != static_cast<double>(frames.length())) std::abort();
        }
    } catch (const sonvale::FormatError&) {
    } catch (const platform::EndOfFileError&) {
    }
    return 0;
}
