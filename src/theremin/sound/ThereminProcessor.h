#pragma once

#include "instrument/sound/Waveform.h"
#include "sonvale/core/SignalBuffer.h"
#include "sonvale/core/SignalProcessor.h"
#include "theremin/sound/Glide.h"

namespace vorla {

/// The theremin's voice. Pitch and gain glide to each new target over 100 ms, which turns stepwise input into a
/// smooth tone. It starts silent, at 0 Hz, and its phase is never reset.
class ThereminProcessor final : public sonvale::SignalProcessor {
public:
    /// Held within 0 and 22,050 Hz.
    void setFrequency(double value);
    /// Held within 0 and 0.5.
    void setGain(double value);

    Waveform getWaveform() const { return _waveform; }
    void setWaveform(Waveform waveform) { _waveform = waveform; }

    /// Switches the pitch glide; the gain always glides.
    void setInterpolation(bool value) { _interlopationOn = value; }

    /// Once the voice has left the chain. Its buffer goes when it does.
    void dispose() { events.clear(); }

    sonvale::SignalBuffer output;

private:
    void processSignals(int numSignals) override;

    double _phase = 0;
    Glide _phaseIncr, _gain;
    Waveform _waveform = Waveform::Sine;
    bool _interlopationOn = true;
};

}  // namespace vorla
