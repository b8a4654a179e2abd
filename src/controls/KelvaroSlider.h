#pragma once

#include "platform/display/TextField.h"
#include "sonvale/display/Thumb.h"

namespace vorla {

/// A slider over a parameter of 0..1, with one or two labels that only its owner writes.
/// It stays registered with the parameter, so the two are dropped together.
class KelvaroSlider final : public platform::Node, public sonvale::IParameterObserver {
public:
    explicit KelvaroSlider(sonvale::Parameter& parameter, int labels = 1);

    void onParameterChanged(sonvale::Parameter& parameter) override { _thumb.showValue(parameter.value()); }

    /// Index 1 is the first label; any other the second.
    void updateLabel(const std::string& text, int index = 1) { (index == 1 ? _textField : _textField2).setText(text); }

    bool dragging() const { return _thumb.dragging(); }

private:
    platform::TextField& _textField2;
    platform::TextField& _textField;
    sonvale::Thumb& _thumb;
};

}  // namespace vorla
