/*
 * Advances musical time one block at a time and turns the input buffer into float frames. `render`
 * fixes the block's bar range, runs the processors over it, moves the position on and then writes
 * the frames, a second time for the recorder if that is on. Time and processors go on even when no
 * input is set.
 */
#include "sonvale/core/Engine.h"

#include "platform/Int32.h"
#include "sonvale/core/Processor.h"
#include "sonvale/core/TimeConversion.h"

namespace sonvale {

void Engine::removeProcessor(int index) {
    if (index >= 0 && index < std::ssize(_processors)) _processors.erase(_processors.begin() + index);
}

int Engine::deltaBlockIndexAt(double position) const {
    // Counts from the start of the current block, so it relies on `render` moving the position
    // only after the processors have run.
    const int index = platform::toInt32(TimeConversion::barsToNumSamples(position - _barPosition, _bpm));
    if (index < 0 || index >= blockSize) throw std::out_of_range("Index out of Block. index: " + std::to_string(index));
    return index;
}

void Engine::render(platform::ByteBuffer& target) {
    const double to = _barPosition + TimeConversion::numSamplesToBars(blockSize, _bpm);
    _blockInfo.reset(blockSize, _barPosition, to);
    renderProcessors();
    // Overwrites any position that a processor set during the block.
    _barPosition = to;

    if (!_input) return;
    writeInput(target);
    if (recording()) {
        writeInput(_recorder.buffer());
        _recorder.encodeBuffer();
    }
}

// The count is taken beforehand, and `at` throws if a processor has shortened the chain meanwhile.
void Engine::renderProcessors() {
    // NOLINTNEXTLINE(modernize-loop-convert): a processor may append to the chain, which then waits a block.
    for (std::size_t i = 0, count = _processors.size(); i < count; ++i) _processors.at(i)->process(_blockInfo);
}

void Engine::writeInput(platform::ByteBuffer& target) const {
    const Signal* frame = _input->current();
    for (int i = 0; i < blockSize; ++i, frame = frame->next) {
        target.write<float>(static_cast<float>(frame->l));
        target.write<float>(static_cast<float>(frame->r));
    }
}

}  // namespace sonvale
