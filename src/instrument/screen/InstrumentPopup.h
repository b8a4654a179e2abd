#pragma once

#include "controls/PopupB.h"

namespace vorla {

/// A popup that is built once, hidden, and lives as long as its screen. Its "close" hides it.
class InstrumentPopup : public PopupB {
public:
    InstrumentPopup(int width, int height, std::string title)
        : PopupB([this](const std::string& /*title*/) { hidePopup(); }, Config::baseWidth, Config::baseHeight, width,
                 height, std::move(title)) {
        setVisible(false);
    }

    virtual void showPopup() {
        setVisible(true);
        raise();
    }

    virtual void hidePopup() { setVisible(false); }
};

}  // namespace vorla
