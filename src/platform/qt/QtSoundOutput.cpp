#include "platform/qt/QtSoundOutput.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <algorithm>

#include "platform/Report.h"

namespace platform {
namespace {

// The buffer is all the delay between a rendered frame and the speaker, and all the time a handler may take.
constexpr qint64 BUFFER_FRAMES = SoundOutput::FRAME_RATE * 70 / 1000;
constexpr std::chrono::milliseconds TOP_UP_INTERVAL(10);

// A device that is suspended or unplugged reports no error; it just takes nothing. Some are slow to wake.
constexpr qint64 PATIENCE_MILLIS = 2000;

// A missing sound server is reported once, in our own words; Qt would add lines of its own, again and again.
void muteSoundServerWarnings() {
    static const QtMessageHandler PREVIOUS =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.contains("PulseAudioService:") && !text.contains("Stream error:")) PREVIOUS(type, context, text);
        });
}

// A sound server applies the user's volume before it clips, so more than full scale would really be louder.
void holdWithinFullScale(ByteBuffer& block) {
    for (std::size_t offset = 0; offset < block.length(); offset += sizeof(float)) {
        block.setPosition(offset);
        const float sample = std::clamp(block.read<float>(), -1.0F, 1.0F);
        block.setPosition(offset);
        block.write<float>(sample);
    }
}

}  // namespace

Subscription QtSoundOutput::play(Source source) {
    muteSoundServerWarnings();
    _source = std::move(source);
    openDevice();
    _topUpTimer = _timers.every(TOP_UP_INTERVAL, [this] { topUp(); });
    return Subscription([this] { _topUpTimer.end(); });
}

double QtSoundOutput::position() const {
    const qint64 waiting =
        _stream && !_clock.isValid() ? (_sink->bufferSize() - _sink->bytesFree()) / BYTES_PER_FRAME : 0;
    return static_cast<double>(std::max<qint64>(_framesWritten - waiting, 0)) * 1000 / FRAME_RATE;
}

void QtSoundOutput::openDevice() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return goOnWithoutDevice("no sound device was found");

    QAudioFormat format;
    format.setSampleRate(FRAME_RATE);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Float);
    _sink = std::make_unique<QAudioSink>(device, format);
    _sink->setBufferSize(BUFFER_FRAMES * BYTES_PER_FRAME);
    _stream = _sink->start();
    _sinceLastTaken.start();
    if (_stream && _sink->state() != QAudio::StoppedState) return;
    _stream = nullptr;
    goOnWithoutDevice("the sound device cannot be opened");
}

void QtSoundOutput::goOnWithoutDevice(const std::string& reason) {
    if (_clock.isValid()) return;
    report(reason + "; going on without sound");
    _clock.start();
    _framesClocked = 0;
}

void QtSoundOutput::topUp() {
    if (_stream) topUpDevice();
    if (!_clock.isValid()) return;
    // Like a device, the clock does not ask again for what it missed during a long stall.
    const qint64 due = _clock.elapsed() * FRAME_RATE / 1000;
    handOver(std::min(due - std::exchange(_framesClocked, due), BUFFER_FRAMES), nullptr);
}

void QtSoundOutput::topUpDevice() {
    if (_sink->state() == QAudio::StoppedState) {
        _stream = nullptr;
        return goOnWithoutDevice("the sound device went away");
    }
    const qint64 before = _framesWritten;
    handOver(_sink->bytesFree() / BYTES_PER_FRAME, _stream);
    if (_framesWritten > before) {
        _sinceLastTaken.start();
        _clock.invalidate();
    } else if (_sinceLastTaken.hasExpired(PATIENCE_MILLIS)) {
        goOnWithoutDevice("the sound device takes no sound");
    }
}

// Without a stream the frames are simply used up.
void QtSoundOutput::handOver(qint64 frames, QIODevice* stream) {
    while (frames > 0 && _topUpTimer.active()) {
        if (_block.bytesAvailable() == 0 && !requestBlock()) return _topUpTimer.end();
        const auto rest = _block.bytes().subspan(_block.position());
        qint64 taken = std::min<qint64>(frames * BYTES_PER_FRAME, std::ssize(rest));
        if (stream) taken = stream->write(reinterpret_cast<const char*>(rest.data()), taken);
        if (taken <= 0) return;
        _meter.feed(_block.readBytes(static_cast<std::size_t>(taken)));
        _framesWritten += taken / BYTES_PER_FRAME;
        frames -= taken / BYTES_PER_FRAME;
    }
}

bool QtSoundOutput::requestBlock() {
    _block.clear();
    _source({static_cast<double>(_framesWritten), _block});
    holdWithinFullScale(_block);
    _block.setPosition(0);
    return _block.length() > 0;
}

}  // namespace platform
