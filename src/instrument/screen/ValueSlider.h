#pragma once

#include <functional>

#include "controls/KelvaroSlider.h"
#include "instrument/sound/Range.h"

namespace vorla {

/// A slider together with its parameter, speaking in the real values of a range.
/// Every change takes one road, whether a finger or the screen made it: parameter, `apply`, label, thumb.
class ValueSlider final : public platform::Node, private sonvale::IParameterObserver {
public:
    struct Stretch {
        double x, y;
    };
    static constexpr Stretch ON_SCREEN{1.8, 1.5};
    static constexpr Stretch IN_POPUP{1.4, 1.6};

    struct Setup {
        /// The parameter's name, which is also the instance name.
        std::string name;
        Range range;
        /// Only shown: the sound starts from its own values.
        double start;
        /// Shown until the first change.
        std::string startLabel;
        /// A slider with one of these has two labels.
        std::string secondStartLabel = {};
    };

    /// Takes a changed value to the sound, and returns the new label.
    using Apply = std::function<std::string(double value)>;

    ValueSlider(const Setup& setup, Stretch stretch, Apply apply);

    /// From 0 to 1. Setting the present position does nothing.
    double position() const { return _parameter.value(); }
    void moveTo(double position) { _parameter.setValue(position); }
    void setValue(double value) { moveTo(_range.positionOf(value)); }

    void setSecondLabel(const std::string& text) { _slider.updateLabel(text, 2); }

    /// Marks the slider as out of use. It still works.
    void setDimmed(bool dimmed) { setOpacity(dimmed ? 0.5 : 1); }

    bool dragging() const { return _slider.dragging(); }

private:
    void onParameterChanged(sonvale::Parameter& parameter) override;

    Range _range;
    Apply _apply;
    sonvale::Parameter _parameter;
    KelvaroSlider& _slider;
};

}  // namespace vorla
