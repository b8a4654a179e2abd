/*
 * Builds the drone's chain and controls in `init`, and carries settings between the channels and a
 * `DroneSlot`. Capturing reads the channels themselves, not the controls. Applying writes the
 * channels first and then lets the controls follow.
 */
#include "drone/screen/Kelvarodrone.h"

#include "drone/DroneSlot.h"

namespace vorla {

void Kelvarodrone::init() {
    driver.setRunning(true);
    // `initView` dereferences the chain, so it has to exist by then.
    _chain.emplace();
    initView();
    loadTemp();
    handleLifeCycle();
    dispatchEvent(CustomEvent(CustomEvent::READY));
}

void Kelvarodrone::initView() {
    ButtonRow topRight(*this, actions, TOP_RIGHT_ROW);
    addExitButton(topRight);
    topRight.add("clear", "clearButton", [this] { _controls->clear(); });
    addSlotButtons(topRight);
    _controls = &add<DroneControls>(actions, *_chain);
}

platform::Value::Array Kelvarodrone::captureSettings() const {
    DroneSlot slot;
    slot.currentOsc = _chain->currentOsc;
    for (int i = 0; i < OSCILLATORS; ++i) slot.oscillators[i] = _chain->channels[i].settings();
    return slot.toSettings();
}

bool Kelvarodrone::applySettings(const platform::Value& settings) {
    const auto slot = DroneSlot::fromSettings(settings);
    // No channel has been touched yet, so a refused slot leaves the sound as it was.
    if (!slot) return false;
    for (int i = 0; i < OSCILLATORS; ++i) _chain->channels[i].apply(slot->oscillators[i]);
    // Comes last, because the controls take their values from a channel that must already hold
    // them.
    _controls->setOscillator(slot->currentOsc);
    return true;
}

void Kelvarodrone::dispose() {
    InstrumentScreen::dispose();
    _chain->dispose();
}

}  // namespace vorla
