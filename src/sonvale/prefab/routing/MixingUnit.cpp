#include "sonvale/prefab/routing/MixingUnit.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace sonvale {

void MixingUnit::processSignals(int numSignals) {
    bool first = true;
    for (const Input& input : _inputs) {
        if (!input.source) continue;
        if (std::exchange(first, false)) {
            processReplace(input, numSignals);
        } else {
            processAdd(input, numSignals);
        }
    }
}

void MixingUnit::processReplace(const Input& input, int numSignals) {
    signalOutput.zero(numSignals);
    processAdd(input, numSignals);
}

void MixingUnit::processAdd(const Input& input, int numSignals) {
    const double angle = (input.pan + 1) * std::numbers::pi / 4;
    const double gainL = std::cos(angle) * input.gain, gainR = std::sin(angle) * input.gain;
    const Signal* in = input.source->current();
    for (Signal* out = signalOutput.current(); numSignals > 0; --numSignals, in = in->next, out = out->next) {
        const double l = in->l * gainL, r = in->r * gainR;
        out->l += l;
        out->r += r;
    }
}

}  // namespace sonvale
