#include "sonvale/core/Driver.h"

#include "platform/Report.h"
#include "platform/Run.h"

namespace sonvale {

static_assert(samplingRate == platform::SoundOutput::FRAME_RATE);

Driver::Driver() : Singleton("AudioDriver is Singleton."), _output(platform::devices().soundOutput) {}

void Driver::init() {
    if (_stream.active()) return;
    _stream = _output.play([this](const platform::SampleRequest& request) { sampleData(request); });
    _running = true;
}

void Driver::sampleData(const platform::SampleRequest& request) {
    _latency = request.position / (samplingRate / 1000) - _output.position();
    if (!_engine || !_running) return request.data.writeBytes(_zeroBytes.bytes());

    _fillBytes.setPosition(0);
    try {
        _engine->render(_fillBytes);
    } catch (const std::exception& error) {
        // A request left without frames ends the stream.
        return platform::report(std::string("rendering failed, so the sound has stopped: ") + error.what());
    }
    // Sent whole, so an engine without an input repeats its last block.
    request.data.writeBytes(_fillBytes.bytes());
}

}  // namespace sonvale
