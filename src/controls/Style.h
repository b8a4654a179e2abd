#pragma once

// What the app's controls and texts have in common.

#include "platform/display/TextFormat.h"
#include "state/Config.h"

namespace vorla {

/// The face of a button, a cell, a key or a popup: set 2 units in, with rounded corners.
inline platform::Shape roundedFace(platform::Size size, Role role,
                                   std::optional<platform::Outline> outline = std::nullopt) {
    return {{2, 2, size.width, size.height}, {colourOf(role)}, 6, outline};
}

/// Text on the backdrop or on a popup.
inline platform::TextFormat plainText(int size = 15,
                                      platform::TextFormat::Align align = platform::TextFormat::Align::Left) {
    return {.size = size, .colour = colourOf(Role::Text), .align = align};
}

}  // namespace vorla
