/*
 * The screen class that owns the sound chain, the transport and the record control, and keeps
 * pointers to the panels and popups it has added to itself.
 */
#pragma once

#include "instrument/screen/DelayPopup.h"
#include "instrument/screen/InstrumentScreen.h"
#include "sequencer/screen/FilterPopup.h"
#include "sequencer/screen/RecordControl.h"
#include "sequencer/screen/ScalePanel.h"
#include "sequencer/screen/SoundPanel.h"

namespace vorla {

/// The step sequencer's screen. It starts by itself when it joins the stage.
class Kelvarosequencer final : public InstrumentScreen {
public:
    explicit Kelvarosequencer(SynthCookie& cookie);

private:
    void addedToStage() override;
    void initMain();
    void initView();
    void resize() override;
    void timerUpdate();

    platform::Value::Array captureSettings() const override;
    bool applySettings(const platform::Value& settings) override;

    void exit() override;
    void dispose() override;

    SequencerChain _chain;
    // This and the four pointers below are null until initView() sets them.
    PatternGrid* _grid = nullptr;
    SoundPanel* _soundPanel = nullptr;
    ScalePanel* _scalePanel = nullptr;
    DelayPopup* _popupDelay = nullptr;
    FilterPopup* _popupFilter = nullptr;
    std::optional<Transport> _transport;
    // Declared after _transport so that it is destroyed first, as it holds a reference to it.
    std::optional<RecordControl> _recordControl;
    platform::Subscription _frames;
};

}  // namespace vorla
