/*
 * Builds the ring by linking the frames of one vector, and clears or scales runs of it by
 * following those links, so a run passes the end without any index arithmetic.
 */
#include "sonvale/core/SignalBuffer.h"

#include <stdexcept>

#include "sonvale/core/constants.h"

namespace sonvale {

SignalBuffer::SignalBuffer(int size) : _frames(size > 0 ? size : blockSize) {
    // Starting from the last frame, the first pass of the loop closes the ring.
    Signal* previous = &_frames.back();
    for (Signal& frame : _frames) {
        previous->next = &frame;
        previous = &frame;
    }
}

void SignalBuffer::zero(int num) {
    for (Signal* frame = current(); num > 0; --num, frame = frame->next) frame->l = frame->r = 0;
}

void SignalBuffer::multiply(int num, double gain) {
    for (Signal* frame = current(); num > 0; --num, frame = frame->next) {
        frame->l *= gain;
        frame->r *= gain;
    }
}

void SignalBuffer::multiplyB(int divisor, int num, double gain) {
    if (divisor <= 1) return multiply(num, gain);
    for (Signal* frame = current(); num > 0; --num, frame = frame->next) {
        frame->l = frame->l * gain / divisor;
        frame->r = frame->r * gain / divisor;
    }
}

int SignalBuffer::wrapped(int index) const {
    // With 3072 frames, -1 becomes 3071 and 3072 becomes 0, while 6144 throws.
    if (index < -size() || index >= 2 * size()) throw std::out_of_range("Index beyond a single wrap of the ring.");
    return index < 0 ? index + size() : index >= size() ? index - size() : index;
}

}  // namespace sonvale
