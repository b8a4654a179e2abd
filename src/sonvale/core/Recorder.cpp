#include "sonvale/core/Recorder.h"

#include "platform/Decimal.h"
#include "platform/Run.h"

namespace sonvale {
namespace {

// Six minutes, which is beyond the sequencer's limit. Moving a long take to a larger buffer would outlast the
// sound output's reserve; memory that is never written costs nothing.
constexpr std::size_t RESERVED_BYTES = 64'000'000;

std::string takeName(const platform::DateTime& time) {
    using platform::twoDigits;
    return "vorla_" + twoDigits(time.year % 100) + twoDigits(time.month) + twoDigits(time.day) + "_" +
           twoDigits(time.hour) + twoDigits(time.minute) + twoDigits(time.second);
}

}  // namespace

void Recorder::start() { _encoder.emplace(&WAV16BitStereo44Khz::INSTANCE).bytes()->reserve(RESERVED_BYTES); }

void Recorder::stop() {
    if (!_encoder) return;
    _waiting.remove_if([](const WaitingTake& take) { return take.settled(); });
    _waiting.emplace_back(_encoder->bytes(), takeName(platform::devices().clock.now()), _encoder->fileExt());
    _encoder.reset();
}

void Recorder::encodeBuffer() {
    _buffer.setPosition(0);
    _encoder->write32BitStereo44KHz(_buffer, BUFFER_SIZE);
    _buffer.setPosition(0);
}

}  // namespace sonvale
