#pragma once

#include "platform/SoundMeter.h"
#include "platform/display/PixelImage.h"

namespace sonvale {

/// The waveform, spectrum and peaks of the sound being played, redrawn every frame while on the stage.
class Spectrum final : public platform::Node {
public:
    static constexpr int WIDTH = 352;
    static constexpr int HEIGHT = 304;
    static constexpr platform::Colour BACKGROUND = 0x333333;

    Spectrum();

    platform::Rect bounds() const override { return {0, 0, WIDTH, HEIGHT}; }

private:
    void redraw();
    void drawWaveform(const platform::SoundMeter& meter);
    void drawSpectrum(const platform::SoundMeter& meter);

    platform::PixelImage& _waveform;
    platform::PixelImage& _spectrum;
    platform::PixelImage& _leftPeak;
    platform::PixelImage& _rightPeak;
    platform::SoundMeter::Snapshot _snapshot{};
    platform::Subscription _added, _removed, _frames;
};

}  // namespace sonvale
