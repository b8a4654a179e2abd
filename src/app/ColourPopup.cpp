/*
 * Lists the colour schemes as tappable swatches and applies the one chosen. The constructor places
 * a node for each scheme and ties its tap to the scheme's number, and drawing is a separate pass
 * that can be repeated. A node's index in the button list is its scheme number, which the drawing
 * pass relies on.
 */
#include "app/ColourPopup.h"

namespace vorla {
namespace {

constexpr platform::Point FIRST_SWATCH{20, 70};
constexpr platform::Rect SWATCH{0, 0, 260, 30};
constexpr double SWATCH_PITCH = 54;
constexpr double CHOSEN_OUTLINE = 5;

}  // namespace

ColourPopup::ColourPopup(Callback close, SynthCookie& cookie)
    : PopupB(std::move(close), Config::baseWidth, Config::baseHeight, 300, 610, TITLE), _cookie(cookie) {
    for (int scheme = 0; scheme < Config::noOfColours; ++scheme) {
        // Scheme 2 lands at y 70 + 54 * 2 = 178.
        Node& swatch = addAt<Node>({FIRST_SWATCH.x, FIRST_SWATCH.y + SWATCH_PITCH * scheme});
        swatch.setName(std::to_string(scheme));
        swatch.setHandCursor(true);
        _taps.set(swatch.name(), [this, scheme] { chooseColour(scheme); });
        _colourButtons.push_back(&swatch);
    }
    drawSwatches();
}

void ColourPopup::chooseColour(int scheme) {
    _cookie.saveParams(SynthCookie::COLOUR, scheme);
    // Set before the redraw, which asks Config for the scheme to outline heavily.
    Config::instance().setColour(scheme);
    drawSwatches();
}

void ColourPopup::drawSwatches() {
    const Config& config = Config::instance();
    for (int scheme = 0; scheme < Config::noOfColours; ++scheme) {
        _colourButtons[scheme]->clearDrawing();
        _colourButtons[scheme]->draw({
            .rect = SWATCH,
            .fill = {config.getColour(Role::Background, scheme)},
            .outline = platform::Outline{Config::OUTLINE, scheme == config.colour() ? CHOSEN_OUTLINE : 1},
        });
    }
}

}  // namespace vorla
