#pragma once

#include "sonvale/core/Processor.h"
#include "sonvale/core/SignalBuffer.h"

namespace sonvale {

/// A feedback echo of fixed length. The wet signal holds the direct sound too: an impulse comes out at
/// dry + wet, and its k-th echo at wet * feedback^k.
class Delay final : public Processor {
public:
    /// A time of 0, which is what a tempo of 0 gives, makes a line of one block.
    explicit Delay(int millis);

    /// Must be set before the first block.
    const SignalBuffer* signalInput() const { return _signalInput; }
    void setSignalInput(const SignalBuffer* input) { _signalInput = input; }

    double wet() const { return _wet; }
    void setWet(double wet) { _wet = wet; }
    double dry() const { return _dry; }
    void setDry(double dry) { _dry = dry; }
    double feedback() const { return _feedback; }
    void setFeedback(double feedback) { _feedback = feedback; }

    void process(const BlockInfo& info) override;

    SignalBuffer signalOutput;

private:
    const SignalBuffer* _signalInput = nullptr;
    int _bufferSize;
    SignalBuffer _buffer;
    double _wet = 0.5, _dry = 0.8, _feedback = 0.4;
};

}  // namespace sonvale
