/*
 * Connects a button and two sliders to a delay that is reached through `Target`. The sliders
 * change the delay itself, while the button leaves it alone and calls `route` to change what is
 * heard. The button's lit state is the only record of whether the delay is on.
 */
#include "instrument/screen/DelayControls.h"

#include "instrument/screen/Labels.h"

namespace vorla {
namespace {

const ValueSlider::Setup LENGTH_SLIDER{"DelayLen", DELAYLENGTH, DELAYLENGTH_START, "0.4 LEN"};
const ValueSlider::Setup MIX_SLIDER{"DelayMix", DELAYMIX, DELAYMIX_START, "0.5 MIX"};

}  // namespace

// Members are initialized in the order of their declaration, so the sliders are built before
// `_target`, and their callbacks must not run until construction is over.
DelayControls::DelayControls(platform::Node& parent, ButtonActions& actions, const Layout& layout, Target target)
    : delayLengthSlider(parent.addAt<ValueSlider>(layout.lengthSlider, LENGTH_SLIDER, layout.stretch,
                                                  [this](double feedback) {
                                                      // LEN sets the feedback, not the delay time. The
                                                      // delay is asked for at each move, since the target
                                                      // may have changed.
                                                      _target.delay().setFeedback(feedback);
                                                      return hundredthsLabel(feedback, " LEN");
                                                  })),
      delayMixSlider(parent.addAt<ValueSlider>(layout.mixSlider, MIX_SLIDER, layout.stretch,
                                               [this](double wet) {
                                                   _target.delay().setWet(wet);
                                                   return hundredthsLabel(wet, " MIX");
                                               })),
      _target(std::move(target)),
      _delayButton(
          ButtonRow(parent, actions, {layout.button}).add("on/off", "delayButton", [this] { setDelay(!delayOn()); })) {}

// Routes even if the button already shows this state, so that applying settings also settles what
// is heard.
void DelayControls::setDelay(bool delayOn) {
    _delayButton.setSelected(delayOn);
    _target.route(delayOn);
}

}  // namespace vorla
