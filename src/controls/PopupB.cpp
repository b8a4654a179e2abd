/*
 * Draws the dim layer and the body into one node, adds the title and the button on top, and passes
 * clicks on the button to the callback until dispose() ends that.
 */
#include "controls/PopupB.h"

#include "controls/Style.h"

namespace vorla {
namespace {

constexpr double TOP = 20;
constexpr double MARGIN = 10;
constexpr double DIM_OVERHANG = 40;
constexpr platform::Fill DIM{0x666666, 0.5};

}  // namespace

// `_title` is declared before `_myText`, so it already holds the moved text when the field is
// created from it.
PopupB::PopupB(Callback callback, int stageWidth, int /*stageHeight*/, int width, int height, std::string title)
    : _callback(std::move(callback)),
      _title(std::move(title)),
      _myText(&addAt<platform::TextField>({MARGIN, MARGIN}, plainText(), _title)),
      _closeButton(&add<ButtonB>("close")) {
    setPosition({stageWidth / 2.0 - width / 2.0, TOP});

    const platform::Rect screen = Config::instance().visibleArea();
    // Drawn before the body, which would otherwise be dimmed too. The coordinates are local, so
    // the position must be set first: with x() at 200 and screen.x at 0, the layer begins at -200.
    draw({{screen.x - x(), -y(), screen.width, screen.height + DIM_OVERHANG}, DIM});
    draw(roundedFace({static_cast<double>(width), static_cast<double>(height)}, Role::Background,
                     platform::Outline{Config::OUTLINE}));

    _closeButton->setPosition({width - _closeButton->width() - MARGIN, MARGIN});
    _closeButton->setName("closeButton");
    _closeClicks = _closeButton->clicked.listen([this](const auto& /*click*/) { _callback(_title); });
}

void PopupB::dispose() {
    // The button pointer doubles as the flag for "not yet disposed of", which makes a second call
    // harmless.
    if (!_closeButton) return;
    _closeClicks.end();
    std::exchange(_closeButton, nullptr)->removeFromParent();
    std::exchange(_myText, nullptr)->removeFromParent();
}

}  // namespace vorla
