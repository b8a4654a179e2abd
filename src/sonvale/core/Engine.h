#pragma once

#include <vector>

#include "sonvale/core/BlockInfo.h"
#include "sonvale/core/Recorder.h"
#include "sonvale/core/SignalBuffer.h"
#include "sonvale/core/Singleton.h"

namespace sonvale {

class Processor;

/// Musical time, the chain of processors and the buffer that is heard. Everything may be changed between two
/// blocks and takes effect from the next. The engine owns neither processors nor buffers.
class Engine final : public Singleton<Engine> {
public:
    Engine() : Singleton("AudioEngine is Singleton.") {}

    /// Where the next block begins; during a render, where this one does.
    double barPosition() const { return _barPosition; }
    void setBarPosition(double position) { _barPosition = position; }

    /// At 0 the bar position stands still while the processors go on sounding.
    double bpm() const { return _bpm; }
    void setBpm(double bpm) { _bpm = bpm; }

    /// Run in order, once per block: a processor hears those after it one block late.
    std::vector<Processor*>& processors() { return _processors; }
    void removeProcessors() { _processors.clear(); }
    void removeProcessor(int index);

    void setInput(const SignalBuffer* input) { _input = input; }

    /// The frame of the block being rendered on which `position` falls. Throws outside the block.
    int deltaBlockIndexAt(double position) const;

    /// Renders one block into `target` as float pairs; without an input nothing is written. For the driver.
    void render(platform::ByteBuffer& target);

    /// While on, every block written is also recorded. Switching off offers the take in the save dialog.
    bool recording() const { return _recorder.running(); }
    void setRecording(bool recording) { recording ? _recorder.start() : _recorder.stop(); }
    WAVEncoder* getEncoder() { return _recorder.encoder(); }
    platform::ByteBuffer& recordingBuffer() { return _recorder.buffer(); }

private:
    void renderProcessors();
    void writeInput(platform::ByteBuffer& target) const;

    double _barPosition = 0;
    double _bpm = 120;
    std::vector<Processor*> _processors;
    const SignalBuffer* _input = nullptr;
    BlockInfo _blockInfo;
    Recorder _recorder;
};

}  // namespace sonvale
