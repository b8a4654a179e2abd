/*
 * Draws four images from the sound being played. Joining the stage subscribes `redraw` to its
 * frames, and leaving it ends that subscription, so a hidden panel costs no drawing. The waveform
 * and the spectrum take turns in the one `_snapshot`, so each must be drawn before the next is
 * fetched; the peaks come from the driver instead.
 */
#include "sonvale/display/Spectrum.h"

#include "platform/Run.h"
#include "platform/display/Stage.h"
#include "sonvale/core/Driver.h"

namespace sonvale {
namespace {

using platform::PixelImage;
using platform::toInt32;

constexpr int COLUMNS = platform::SoundMeter::POINTS;
constexpr int ROWS = 128;
constexpr int MIDDLE_ROW = ROWS / 2;
constexpr int METER_COLUMNS = 16;
constexpr int METER_ROWS = 272;
constexpr platform::Colour INK = 0xAAAAAA;
constexpr platform::Colour RIGHT_CHANNEL_INK = 0xCCCCCC;

void drawPeak(PixelImage& meter, double peak) {
    // A peak of 0.75 leaves the top 0.25 * 272 = 68 rows dark and inks the 204 below them.
    const int dark = toInt32((1 - peak) * METER_ROWS);
    meter.fillRect(0, 0, METER_COLUMNS, dark, Spectrum::BACKGROUND);
    meter.fillRect(0, dark, METER_COLUMNS, METER_ROWS - dark, INK);
}

}  // namespace

Spectrum::Spectrum()
    : _waveform(addAt<PixelImage>({16, 16}, COLUMNS, ROWS, BACKGROUND)),
      _spectrum(addAt<PixelImage>({16, 160}, COLUMNS, ROWS, BACKGROUND)),
      _leftPeak(addAt<PixelImage>({288, 16}, METER_COLUMNS, METER_ROWS, BACKGROUND)),
      _rightPeak(addAt<PixelImage>({320, 16}, METER_COLUMNS, METER_ROWS, BACKGROUND)) {
    draw({.rect = bounds(), .fill = {0x222222}, .cornerSize = 8});
    _added = addedToStage.listen([this] { _frames = stage()->listenToFrames([this] { redraw(); }); });
    _removed = removedFromStage.listen([this] { _frames.end(); });
}

void Spectrum::redraw() {
    const platform::SoundMeter& meter = platform::devices().soundOutput.meter();
    drawWaveform(meter);
    drawSpectrum(meter);
    drawPeak(_leftPeak, Driver::getInstance().leftPeak());
    drawPeak(_rightPeak, Driver::getInstance().rightPeak());
}

void Spectrum::drawWaveform(const platform::SoundMeter& meter) {
    _waveform.fill(BACKGROUND);
    meter.waveform(_snapshot);
    for (int i = 0; i < COLUMNS; ++i) {
        // The snapshot holds one channel in its first COLUMNS entries and the other after them. A
        // sample of 0.5 lands on row 64 + 32 = 96, below the middle.
        _waveform.setPixel(i, toInt32(MIDDLE_ROW + double{_snapshot[i]} * MIDDLE_ROW), INK);
        _waveform.setPixel(i, toInt32(MIDDLE_ROW + double{_snapshot[COLUMNS + i]} * MIDDLE_ROW), RIGHT_CHANNEL_INK);
    }
}

void Spectrum::drawSpectrum(const platform::SoundMeter& meter) {
    _spectrum.fill(BACKGROUND);
    meter.spectrum(_snapshot);
    for (int i = 0; i < COLUMNS; ++i) {
        // The stronger channel sets the bar, and the cap at 1 keeps it within the image: 0.25 and
        // 0.5 give 64 rows, drawn from row 64 down.
        const int height = toInt32(std::min(std::max(_snapshot[i], _snapshot[COLUMNS + i]), 1.0F) * ROWS);
        _spectrum.fillRect(i, ROWS - height, 1, height, INK);
    }
}

}  // namespace sonvale
