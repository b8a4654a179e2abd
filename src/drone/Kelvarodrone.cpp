/*
 * Starts the drone screen and connects stored settings to the sound chain and its controls. The
 * order in init() matters: the controls take a reference to the chain, so it is created first, and
 * settings are loaded only when both exist.
 */
#include "drone/Kelvarodrone.h"

namespace vorla {

void Kelvarodrone::init() {
    driver.setRunning(true);
    _chain.emplace();
    initView();
    loadTemp();
    handleLifeCycle();
    dispatchEvent(CustomEvent(CustomEvent::READY));
}

void Kelvarodrone::initView() {
    ButtonRow topRight(*this, actions, TOP_RIGHT_ROW);
    addExitButton(topRight);
    // The lambda reads `_controls` at the click, so it may be set up before the controls are
    // created below.
    topRight.add("clear", "clearButton", [this] { _controls->clear(); });
    addSlotButtons(topRight);
    _controls = &add<DroneControls>(actions, *_chain);
}

bool Kelvarodrone::applySettings(const platform::Value& settings) {
    // Parsed in full before anything is touched, so a refused array leaves sound and view as they
    // were.
    const auto slot = DroneSlot::fromSettings(settings);
    if (!slot) return false;
    _chain->apply(*slot);
    // Comes after apply(), because the controls read their values back from the chain.
    _controls->setOscillator(slot->currentOsc);
    return true;
}

void Kelvarodrone::dispose() {
    InstrumentScreen::dispose();
    _chain->dispose();
}

}  // namespace vorla
