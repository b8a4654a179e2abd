#pragma once

#include "platform/SoundOutput.h"
#include "sonvale/core/Engine.h"

namespace sonvale {

/// Answers each request of the sound output with exactly one block.
class Driver final : public Singleton<Driver> {
public:
    Driver();

    Engine* engine() const { return _engine; }
    void setEngine(Engine* engine) { _engine = engine; }

    /// While off the output gets silence and the engine stands still.
    bool running() const { return _running; }
    void setRunning(bool running) { _running = running; }

    /// Starts the output for the rest of the run and switches `running` on. Later calls do nothing at all.
    void init();

    double leftPeak() const { return _stream.active() ? _output.meter().leftPeak() : 0; }
    double rightPeak() const { return _stream.active() ? _output.meter().rightPeak() : 0; }
    /// Milliseconds from the last request to the speaker.
    double latency() const { return _latency; }

private:
    static constexpr std::size_t BLOCK_BYTES = std::size_t{blockSize} * platform::SoundOutput::BYTES_PER_FRAME;

    void sampleData(const platform::SampleRequest& request);

    platform::SoundOutput& _output;
    Engine* _engine = nullptr;
    bool _running = false;
    double _latency = 0;
    const platform::ByteBuffer _zeroBytes{BLOCK_BYTES};
    platform::ByteBuffer _fillBytes{BLOCK_BYTES, std::endian::native};
    platform::Subscription _stream;
};

}  // namespace sonvale
