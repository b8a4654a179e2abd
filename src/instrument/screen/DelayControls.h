#pragma once

#include "controls/ButtonRow.h"
#include "instrument/screen/ValueSlider.h"
#include "sonvale/effects/Delay.h"

namespace vorla {

/// A delay's "on/off" button and its LEN and MIX sliders. The delay always runs; the button chooses what is heard.
class DelayControls {
public:
    struct Layout {
        platform::Point button, lengthSlider, mixSlider;
        ValueSlider::Stretch stretch;
    };

    struct Target {
        /// The delay that the controls act on now.
        std::function<sonvale::Delay&()> delay;
        std::function<void(bool delayOn)> route;
    };

    DelayControls(platform::Node& parent, ButtonActions& actions, const Layout& layout, Target target);
    DelayControls(const DelayControls&) = delete;
    DelayControls& operator=(const DelayControls&) = delete;

    bool delayOn() const { return _delayButton.selected(); }
    void setDelay(bool delayOn);

    ValueSlider& delayLengthSlider;
    ValueSlider& delayMixSlider;

private:
    Target _target;
    ButtonB& _delayButton;
};

}  // namespace vorla
