/*
 * Shows a parameter as a thumb on a track and as a text label, both refreshed through
 * `onParameterChanged`.
 */
#include "sonvale/display/ParameterSlider.h"

#include "platform/Decimal.h"

namespace sonvale {

ParameterSlider::ParameterSlider(Parameter& parameter)
    : _textField(addAt<platform::TextField>({204, 6}, TEXT_FORMAT)), _thumb(add<Thumb>(*this, parameter, 0xCCCCCC)) {
    parameter.addObserver(*this);
    draw({.rect = {0, 0, 288, 24}, .fill = {0xFFFFFF}, .cornerSize = 4});
    draw({Thumb::TRACK, {0x333333}});
    // Fills in the label before any change arrives; 0.5 reads as 50%.
    onParameterChanged(parameter);
}

void ParameterSlider::onParameterChanged(Parameter& parameter) {
    _thumb.showValue(parameter.value());
    _textField.setText(parameter.name() + " " + platform::fixedDecimal(parameter.value() * 100, 0) + "%");
}

}  // namespace sonvale
