#pragma once

#include "platform/display/TextField.h"
#include "sonvale/display/Thumb.h"

namespace sonvale {

/// A slider in fixed colours that labels itself with its parameter's name and percentage.
/// It stays registered with the parameter, so the two are dropped together.
class ParameterSlider final : public platform::Node, public IParameterObserver {
public:
    explicit ParameterSlider(Parameter& parameter);

    void onParameterChanged(Parameter& parameter) override;

private:
    static constexpr platform::TextFormat TEXT_FORMAT{.size = 9, .colour = 0x000000, .bold = true};

    platform::TextField& _textField;
    Thumb& _thumb;
};

}  // namespace sonvale
