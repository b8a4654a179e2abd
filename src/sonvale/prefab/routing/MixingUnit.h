#pragma once

#include <cstdint>
#include <vector>

#include "sonvale/core/SignalBuffer.h"
#include "sonvale/core/SignalProcessor.h"

namespace sonvale {

/// Sums numbered inputs, each with a gain and a constant-power pan. With none connected the output stays as it is.
class MixingUnit final : public SignalProcessor {
public:
    explicit MixingUnit(std::uint32_t numInputs) : _inputs(numInputs) {}

    void connectAt(const SignalBuffer& output, int index) { _inputs.at(index).source = &output; }
    void disconnectAt(int index) { _inputs.at(index).source = nullptr; }

    double getGainAt(int index) const { return _inputs.at(index).gain; }
    void setGainAt(double gain, int index) { _inputs.at(index).gain = gain; }

    /// From -1 to 1. It scales each channel and moves nothing across: hard left loses the right channel.
    double getPanAt(int index) const { return _inputs.at(index).pan; }
    void setPanAt(double pan, int index) { _inputs.at(index).pan = pan; }

    SignalBuffer signalOutput;

private:
    struct Input {
        const SignalBuffer* source = nullptr;
        double gain = 0.7;
        double pan = 0;

        Stereo gains() const;
    };

    void processSignals(int numSignals) override;
    void processReplace(const Input& input, int numSignals);
    void processAdd(const Input& input, int numSignals);

    std::vector<Input> _inputs;
};

}  // namespace sonvale
