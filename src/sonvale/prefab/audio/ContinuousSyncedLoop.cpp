/*
 * Turns the block's span of bars into source frames, decodes them into the shared `TARGET`, then
 * interpolates linearly between neighbours there, with positions counted from the first frame
 * fetched.
 */
#include "sonvale/prefab/audio/ContinuousSyncedLoop.h"

#include <cmath>

#include "platform/Int32.h"

namespace sonvale {
namespace {

constexpr std::size_t FRAME_BYTES = 2 * sizeof(float);

}  // namespace

platform::ByteBuffer ContinuousSyncedLoop::TARGET(0, std::endian::native);

void ContinuousSyncedLoop::process(const BlockInfo& info) {
    // With a `_barDuration` of 2, bar 5 lies in the pass that began at 4, so `from` is half of
    // `_samplesTotal`. `to` counts from the same start and may pass the end.
    const double passStart = std::floor(info.barFrom() / _barDuration) * _barDuration;
    const double from = (info.barFrom() - passStart) / _barDuration * _samplesTotal;
    const double to = (info.barTo() - passStart) / _barDuration * _samplesTotal;
    // Rounding can leave `from` just below 0 and `first` at -1, hence the clamp on the start
    // below.
    const double first = std::floor(from);

    // Every output frame reads its source frame and the next, also when the block spans no bars.
    readAudioWrapped(std::max(first, 0.0), std::ceil(to) - first + 2);
    processNormal(from - first, (to - from) / info.numSignals(), info.numSignals());
}

void ContinuousSyncedLoop::readAudioWrapped(double start, double count) {
    TARGET.clear();
    count -= _decoder.extract(TARGET, count, start);
    while (count > 0) {
        const double delivered = _decoder.extract(TARGET, count, 0);
        // Without this, a source that delivers nothing would keep the loop running for ever.
        if (delivered <= 0) throw platform::EndOfFileError();
        count -= delivered;
    }
}

void ContinuousSyncedLoop::processNormal(double position, double step, int numSignals) {
    for (Signal* out = signalOutput.current(); numSignals > 0; --numSignals, out = out->next, position += step) {
        const int frame = platform::toInt32(position);
        const double fraction = position - frame;
        // Position 3.25 starts at byte 24 and blends a quarter of frame 4 into frame 3.
        TARGET.setPosition(frame * FRAME_BYTES);
        const double l0 = TARGET.read<float>(), r0 = TARGET.read<float>();
        const double l1 = TARGET.read<float>(), r1 = TARGET.read<float>();
        out->l = l0 + fraction * (l1 - l0);
        out->r = r0 + fraction * (r1 - r0);
    }
}

}  // namespace sonvale
