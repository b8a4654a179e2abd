/*
 * Mixes block by block: the first connected input overwrites the output and later ones add to it,
 * so no separate clearing is needed.
 */
#include "sonvale/prefab/routing/MixingUnit.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace sonvale {

void MixingUnit::processSignals(int numSignals) {
    bool first = true;
    for (const Input& input : _inputs) {
        if (!input.source) continue;
        // Unconnected inputs are skipped above, so they do not use up the flag.
        if (std::exchange(first, false)) {
            processReplace(input, numSignals);
        } else {
            processAdd(input, numSignals);
        }
    }
}

// The squares of cosine and sine add up to 1, which keeps the power even across the pan. Pan 0
// with gain 0.7 gives about 0.495 a side; pan -1 gives 0.7 and 0.
Stereo MixingUnit::Input::gains() const {
    const double angle = (pan + 1) * std::numbers::pi / 4;
    return Stereo{std::cos(angle), std::sin(angle)} * gain;
}

void MixingUnit::processReplace(const Input& input, int numSignals) {
    const Stereo gains = input.gains();
    const Signal* in = input.source->current();
    for (Signal* out = signalOutput.current(); numSignals > 0; --numSignals, in = in->next, out = out->next) {
        out->setStereo(in->stereo() * gains);
    }
}

void MixingUnit::processAdd(const Input& input, int numSignals) {
    const Stereo gains = input.gains();
    const Signal* in = input.source->current();
    for (Signal* out = signalOutput.current(); numSignals > 0; --numSignals, in = in->next, out = out->next) {
        out->setStereo(out->stereo() + in->stereo() * gains);
    }
}

}  // namespace sonvale
