#pragma once

#include <QAudioSink>
#include <QElapsedTimer>
#include <memory>

#include "platform/SoundOutput.h"
#include "platform/Timers.h"

namespace platform {

/// Tops up the default device from the event loop. While no device takes them, it uses up blocks by the clock
/// instead, so the instruments still run and record.
///
/// It plays once and must last until the process ends, because its sink can never be destroyed safely: after an
/// underrun Qt 6.4 asks the sound server to drain, and libpulse's thread hands the answer to the sink, there or not.
class QtSoundOutput final : public SoundOutput {
public:
    explicit QtSoundOutput(Timers& timers) : _timers(timers) {}

    Subscription play(Source source) override;
    double position() const override;
    const SoundMeter& meter() const override { return _meter; }

private:
    void openDevice();
    void goOnWithoutDevice(const std::string& reason);
    void topUp();
    void topUpDevice();
    void handOver(qint64 frames, QIODevice* stream);
    bool requestBlock();

    Timers& _timers;
    Source _source;
    Subscription _topUpTimer;
    std::unique_ptr<QAudioSink> _sink;
    /// Null while there is no working sink.
    QIODevice* _stream = nullptr;
    ByteBuffer _block{0, std::endian::native};
    qint64 _framesWritten = 0;
    QElapsedTimer _sinceLastTaken;
    /// Runs only while it stands in for the device.
    QElapsedTimer _clock;
    qint64 _framesClocked = 0;
    SoundMeter _meter;
};

}  // namespace platform
