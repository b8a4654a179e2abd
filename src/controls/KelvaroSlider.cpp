/*
 * Puts a thumb on a drawn track, follows the parameter as its observer, and sets the labels at the
 * right: one in the middle, or two stacked.
 */
#include "controls/KelvaroSlider.h"

#include "state/Config.h"

namespace vorla {
namespace {

constexpr platform::Point ONLY_LABEL{198, 4};
constexpr platform::Point UPPER_LABEL{198, -2};
constexpr platform::Point LOWER_LABEL{198, 10};

platform::TextFormat labelFormat() { return {.size = 9, .colour = colourOf(Role::Text), .bold = true}; }

}  // namespace

// Both text fields are created in either case, so updateLabel() can write to the second even while
// it is hidden.
KelvaroSlider::KelvaroSlider(sonvale::Parameter& parameter, int labels)
    : _textField2(addAt<platform::TextField>(LOWER_LABEL, labelFormat())),
      _textField(addAt<platform::TextField>(labels == 2 ? UPPER_LABEL : ONLY_LABEL, labelFormat())),
      _thumb(add<sonvale::Thumb>(*this, parameter, colourOf(Role::SelectedFace))) {
    // Done in the body, when `_thumb` is already bound, because onParameterChanged() goes through
    // it.
    parameter.addObserver(*this);
    _textField2.setVisible(labels == 2);
    draw({sonvale::Thumb::TRACK, {colourOf(Role::ButtonFace)}});
}

}  // namespace vorla
