/*
 * Ties the driver, the engine and the spectrum panel to the life of a screen. The constructor sets
 * up the listener and the delayed start, joining the stage begins the layout, and `releaseStage`
 * ends it.
 */
#include "sonvale/display/AbstractApplication.h"

#include "platform/Run.h"
#include "platform/display/Stage.h"

namespace sonvale {
namespace {

constexpr std::chrono::milliseconds OUTPUT_START_DELAY(100);
constexpr double FRAME_RATE = 1000;
constexpr double SLIDER_MARGIN = 16;
constexpr double SLIDER_PITCH = 36;

}  // namespace

AbstractApplication::AbstractApplication() {
    // Going through the listener lets a subclass's override run, which a direct call from this
    // constructor would not.
    _firstAddition = Node::addedToStage.listen([this] { addedToStage(); });
    driver.setEngine(&engine);
    _outputStart = platform::devices().timers.after(OUTPUT_START_DELAY, [this] { driver.init(); });
}

ParameterSlider& AbstractApplication::addParameterSlider(Parameter& parameter) {
    return addAt<ParameterSlider>({SLIDER_MARGIN, SLIDER_MARGIN + SLIDER_PITCH * _sliderIndex++}, parameter);
}

void AbstractApplication::setShowSpectrum(bool show) {
    // The flag is stored even when the panel is gone.
    if (std::exchange(_showSpectrum, show) == show || !spectrum) return;
    show ? addChild(spectrum) : spectrum->removeFromParent();
}

void AbstractApplication::addedToStage() {
    _firstAddition.end();
    _resizes = stage()->resized.listen([this] { resize(); });
    stage()->setFrameRate(FRAME_RATE);
    resize();
}

void AbstractApplication::resize() {
    if (!stage()) return;
    const platform::Size size = stage()->size();
    spectrum->setPosition(
        {std::floor((size.width - Spectrum::WIDTH) / 2), std::floor((size.height - Spectrum::HEIGHT) / 2)});
}

void AbstractApplication::releaseStage() {
    _resizes.end();
    // Must come before the reset: without `spectrum` this call returns early, and the panel would
    // stay a child.
    setShowSpectrum(false);
    spectrum.reset();
}

}  // namespace sonvale
