#pragma once

#include "controls/ButtonActions.h"
#include "controls/PopupB.h"
#include "state/SynthCookie.h"

namespace vorla {

/// A swatch for each scheme. A tap stores the choice at once, but redraws only the swatches.
class ColourPopup final : public PopupB {
public:
    static constexpr const char* TITLE = "COLOUR";

    ColourPopup(Callback close, SynthCookie& cookie);

private:
    void chooseColour(int scheme);
    void drawSwatches();

    SynthCookie& _cookie;
    ButtonActions _taps{*this};
    std::vector<platform::Node*> _colourButtons;
};

}  // namespace vorla
