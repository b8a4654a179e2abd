/*
 * Mixes a block with its own echo: each frame of the line is read as the sound held one line
 * length ago, then overwritten with the input plus that sound times the feedback.
 */
#include "sonvale/effects/Delay.h"

#include "platform/Int32.h"
#include "sonvale/core/constants.h"

namespace sonvale {

Delay::Delay(int millis) : _bufferSize(platform::toInt32(millis / 1000.0 * samplingRate)), _buffer(_bufferSize) {}

void Delay::process(const BlockInfo& info) {
    const double wet = _wet, dry = _dry, feedback = _feedback;
    const Signal* in = _signalInput->current();
    Signal* line = _buffer.current();
    Signal* out = signalOutput.current();
    for (int i = info.numSignals(); i > 0; --i, in = in->next, line = line->next, out = out->next) {
        const Stereo direct = in->stereo();
        const Stereo held = direct + line->stereo() * feedback;
        line->setStereo(held);
        out->setStereo(direct * dry + held * wet);
    }
    // A full trip round the ring changes nothing, so the remainder is enough.
    _buffer.advancePointer(info.numSignals() % _buffer.size());
    signalOutput.advancePointer(info.numSignals());
}

}  // namespace sonvale
