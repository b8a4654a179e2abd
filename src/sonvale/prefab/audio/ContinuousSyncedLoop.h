#pragma once

#include "sonvale/core/Processor.h"
#include "sonvale/core/SignalBuffer.h"
#include "sonvale/format/IAudioDecoder.h"

namespace sonvale {

/// Plays a sample so that it fills `barDuration` bars at any tempo, its pitch moving with its speed.
/// The read position comes from the bar position alone, so the loop never drifts and follows every rewind.
class ContinuousSyncedLoop final : public Processor {
public:
    /// `decoder` must outlive the loop; `samplesTotal` and `barDuration` must be above 0.
    ContinuousSyncedLoop(IAudioDecoder& decoder, double samplesTotal, double barDuration = 1)
        : _decoder(decoder), _samplesTotal(samplesTotal), _barDuration(barDuration) {}

    double barDuration() const { return _barDuration; }
    void setBarDuration(double bars) { _barDuration = bars; }

    void process(const BlockInfo& info) override;

    SignalBuffer signalOutput;

private:
    void readAudioWrapped(double start, double count);
    void processNormal(double position, double step, int numSignals);

    /// The source frames of the block in hand. Loops run one after another, so they share it.
    static platform::ByteBuffer TARGET;

    IAudioDecoder& _decoder;
    double _samplesTotal;
    double _barDuration;
};

}  // namespace sonvale
