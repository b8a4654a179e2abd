/*
 * Checks sample storage in both directions: the encoder against bytes written out by hand, the
 * decoder against files from sox and against small files in hex. The helpers encoded and decoded
 * carry samples through a ByteBuffer, so a test sees just numbers and hex text. Damaged files are
 * built by joining or altering the hex pieces below.
 */
#include "sonvale/format/wav/WAVDecoder.h"
#include "sonvale/format/wav/WAVEncoder.h"
#include "support/Checks.h"
#include "support/Sound.h"
#include "support/Workshop.h"

namespace sonvale {
using namespace support;
using platform::ByteBuffer;
namespace {

std::string encoded(const IPCMIOStrategy& strategy, const std::vector<float>& samples) {
    ByteBuffer source;
    for (const float sample : samples) source.write<float>(sample);
    // Writing leaves the position at the end, and the encoder reads from the position onward.
    source.setPosition(0);
    PCMEncoder encoder(&strategy);
    // The samples alternate left and right, so two of them make a frame.
    encoder.write32BitStereo44KHz(source, samples.size() / 2);
    return hexOf(*encoder.bytes());
}

Sound decoded(const ByteBuffer& file, double length = 1e9, double start = 0) {
    WAVDecoder decoder(std::make_shared<ByteBuffer>(file));
    // This throws for an unsupported format before a frame is read; the error test relies on it.
    decoder.requireSupported();
    ByteBuffer frames(0, std::endian::native);
    // The default length is far more than the files hold, so extraction runs to the last frame,
    // and the count returned must match what arrived.
    const double count = decoder.extract(frames, length, start);
    Sound sound;
    sound.append(frames.bytes());
    EXPECT_EQ(count, sound.left.size());
    return sound;
}

// The size field is 0 and the files below still decode, so the reader does not depend on it.
const QByteArray RIFF = "52494646 00000000 57415645";
const QByteArray MONO_16 = "666d7420 10000000 0100 0100 44ac0000 88580100 0200 1000";
// 0x7fff and 0x8001 are 32767 and -32767, which decode to exactly 1 and -1.
const QByteArray TWO_FRAMES = "64617461 04000000 ff7f 0180";

}  // namespace

TEST(PcmFormats, StoreAndClipSamples) {
    // 0.5 * 32767 is 16383.5 and is cut to 0x3fff. Values beyond full scale stop at 0x7fff and
    // 0x8001, and NAN becomes silence.
    EXPECT_EQ(encoded(PCM16BitStereo44Khz(), {0.5, -0.5, 1.2, -3, NAN, 1}), "3f ff c0 01 7f ff 80 01 00 00 7f ff");
    // Mono stores the mean of both channels, here 0.5.
    EXPECT_EQ(encoded(PCM16BitMono44Khz(), {1, 0}), "3f ff");
    // The low byte comes first here, unlike in the 16-bit and float results, and -1 reaches the
    // lowest value, 0x800000.
    EXPECT_EQ(encoded(PCM24BitStereo44Khz(), {0.5, -1}), "ff ff 3f 00 00 80");
    EXPECT_EQ(encoded(PCM24BitMono44Khz(), {3, 1}), "ff ff 7f");
    // Floats are not clipped.
    EXPECT_EQ(encoded(PCM32BitFloatStereo44Khz(), {2, -1}), "40 00 00 00 bf 80 00 00");
    EXPECT_EQ(encoded(PCM32BitFloatMono44Khz(), {3, 1}), "40 00 00 00");
    // Unsigned samples are 127 + 127 * value, held within 0 to 255, so 1 gives 0xfe and 1.5 gives
    // 0xff.
    EXPECT_EQ(encoded(PCM8BitStereo44Khz(false), {0, 1, 1.5, -1}), "7f fe ff 00");
    EXPECT_EQ(encoded(PCM8BitMono44Khz(true), {-1, -1, 2, 2}), "81 7f");
    EXPECT_EQ(errorOf([] { const WAVEncoder encoder(nullptr); }), "strategy must not be null");
    EXPECT_EQ(errorOf([] { const WAVDecoder decoder(nullptr); }), "bytes must not be null");
}

TEST(WavReader, ReadsWhatSoxWritesInAllEightFormats) {
    // Unsigned 8-bit samples centre on 127 here and on 128 in sox.
    const std::map<QString, double> tolerances{{"-b 8 -e unsigned", 2.1 / 127},
                                               {"-b 16 -e signed", 4e-5},
                                               {"-b 24 -e signed", 1e-6},
                                               {"-b 32 -e float", 1e-7}};
    const Workshop folder;
    for (const auto& [encoding, tolerance] : tolerances) {
        for (const int channels : {1, 2}) {
            const QString tones = channels == 1 ? "sine 441" : "sine 441 sine 1000";
            // The option -D turns off dither, whose noise would upset the comparison. 1001 frames
            // give an odd number of data bytes in 8-bit and 24-bit mono.
            folder.run(QString("sox -D -r 44100 -c %1 -n %2 -t wavpcm tone.wav synth 1001s %3 vol 0.5")
                           .arg(channels)
                           .arg(encoding, tones));
            Sound expected;
            for (int i = 0; i < 1001; ++i) {
                expected.left.push_back(0.5 * std::sin(TURN * 441 * i / RATE));
                // A mono file is expected in both channels.
                expected.right.push_back(0.5 * std::sin(TURN * (channels == 1 ? 441 : 1000) * i / RATE));
            }
            const Sound sound = decoded(bufferOf(folder.read("tone.wav")));
            EXPECT_LT(largestDifference(sound.left, expected.left), tolerance) << encoding.toStdString() << channels;
            EXPECT_LT(largestDifference(sound.right, expected.right), tolerance) << encoding.toStdString() << channels;
        }
    }
}

TEST(WavReader, PassesAnOddChunkWithOrWithoutItsPadAndStopsAtTheLastFrame) {
    // RIFF pads a chunk of odd length to an even one, but the next tag may also follow at once;
    // both must lead to the same data.
    for (const char* oddChunk : {"4c495354 03000000 616263 00", "4c495354 03000000 616263"}) {
        const ByteBuffer file = hex(RIFF + MONO_16 + oddChunk + TWO_FRAMES);
        EXPECT_THAT(decoded(file).left, ElementsAre(1, -1));
        EXPECT_THAT(decoded(file, 20, 1).left, ElementsAre(-1));
        EXPECT_THAT(decoded(file, 20, 2).left, IsEmpty());
    }
}

TEST(WavReader, SaysWhatIsWrongWithABadFile) {
    // The copy keeps MONO_16 intact for the other cases.
    const auto format = [](const char* from, const char* to) { return QByteArray(MONO_16).replace(from, to); };
    const std::vector<std::pair<QByteArray, std::string>> cases{
        {"52494658 00000000 57415645", "Wrong tag"},
        {"5249", "End of file was encountered."},
        {RIFF + MONO_16.left(27), "End of file was encountered."},
        {RIFF + MONO_16 + "64617461 ffffffff 0000", "End of file was encountered."},
        {RIFF + TWO_FRAMES, "CompressionType not supported"},
        {RIFF + format("44ac", "80bb") + TWO_FRAMES, "SamplingRate not supported"},
        {RIFF + format("0100 0100", "0100 0300") + TWO_FRAMES, "NumChannels not supported"},
        {RIFF + format("0200 1000", "0200 0c00") + TWO_FRAMES, "Bit size not supported"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(errorOf([&] { decoded(hex(test.first)); }), test.second) << test.first.toStdString();
    // A frame size of 0 passes the format check and yields no frames.
    EXPECT_THAT(decoded(hex(RIFF + format("0200 1000", "0000 1000") + TWO_FRAMES)).left, IsEmpty());
}

}  // namespace sonvale
