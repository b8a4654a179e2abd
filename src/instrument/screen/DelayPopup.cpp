/*
 * Places the delay controls in a popup and routes them through the engine's input. Settings are
 * read and restored as slider positions, not as the feedback and wet values that the delay
 * receives.
 */
#include "instrument/screen/DelayPopup.h"

namespace vorla {
namespace {

constexpr DelayControls::Layout LAYOUT{
    .button = {10, 50}, .lengthSlider = {10, 95}, .mixSlider = {10, 145}, .stretch = ValueSlider::IN_POPUP};

// Both callbacks hold the delay by reference, so it has to outlive the popup that uses them.
DelayControls::Target lastInChain(sonvale::Delay& delay) {
    return {
        .delay = [&delay]() -> sonvale::Delay& { return delay; },
        .route =
            [&delay](bool on) {
                // When off, the engine is given whatever feeds the delay, looked up at the time of
                // the switch.
                sonvale::Engine::getInstance().setInput(on ? &delay.signalOutput : delay.signalInput());
            },
    };
}

}  // namespace

DelayPopup::DelayPopup(ButtonActions& actions, sonvale::Delay& delay)
    : InstrumentPopup(440, 200, "DELAY"), _controls(*this, actions, LAYOUT, lastInChain(delay)) {}

DelaySettings DelayPopup::settings() const {
    return {_controls.delayOn(), _controls.delayLengthSlider.position(), _controls.delayMixSlider.position()};
}

void DelayPopup::apply(const DelaySettings& settings) {
    _controls.setDelay(settings.on);
    _controls.delayLengthSlider.moveTo(settings.length);
    _controls.delayMixSlider.moveTo(settings.mix);
}

}  // namespace vorla
