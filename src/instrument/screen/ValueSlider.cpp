/*
 * Turns each change of the parameter into a real value, hands it to `_apply` and shows the label
 * that comes back.
 */
#include "instrument/screen/ValueSlider.h"

namespace vorla {

ValueSlider::ValueSlider(const Setup& setup, Stretch stretch, Apply apply)
    : _range(setup.range),
      _apply(std::move(apply)),
      _parameter(setup.name, _range.positionOf(setup.start)),
      _slider(add<KelvaroSlider>(_parameter, setup.secondStartLabel.empty() ? 1 : 2)) {
    setName(setup.name);
    setScale(stretch.x, stretch.y);
    _slider.updateLabel(setup.startLabel);
    setSecondLabel(setup.secondStartLabel);
    _parameter.addObserver(*this);
}

void ValueSlider::onParameterChanged(sonvale::Parameter& parameter) {
    // On a linear range from 10 to 10000, position 0.5 gives 5005.
    _slider.updateLabel(_apply(_range.valueAt(parameter.value())));
}

}  // namespace vorla
