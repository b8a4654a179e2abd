#pragma once

#include "platform/Paint.h"

class QFont;

namespace platform {

/// Text is set in Verdana where that is installed, else in DejaVu Sans, which runs nearly as wide.
struct TextFormat {
    enum class Align { Left, Centre };

    /// The em size, in the field's own units.
    int size = 15;
    Colour colour = 0;
    bool bold = false;
    Align align = Align::Left;

    /// Unhinted, so that a layout measured once holds at every scale.
    QFont font() const;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace platform
