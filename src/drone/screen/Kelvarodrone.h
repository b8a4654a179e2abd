/*
 * Joins the chain that makes the sound to the controls that steer it. Both members are filled
 * during `init`, and the settings methods dereference them without a check.
 */
#pragma once

#include "drone/screen/DroneControls.h"
#include "instrument/screen/InstrumentScreen.h"

namespace vorla {

/// The drone synthesizer's screen. Nothing sounds or shows before `init`.
class Kelvarodrone final : public InstrumentScreen {
public:
    explicit Kelvarodrone(SynthCookie& cookie) : InstrumentScreen(cookie, {ScreenCode::Drone, "dro", "drotemp"}) {}

    void init() override;

private:
    void initView();

    platform::Value::Array captureSettings() const override;
    bool applySettings(const platform::Value& settings) override;

    void dispose() override;

    // Empty until `init`, since building a chain already puts its processors into the engine.
    std::optional<DroneChain> _chain;
    DroneControls* _controls = nullptr;
};

}  // namespace vorla
