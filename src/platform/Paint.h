#pragma once

#include <cstdint>
#include <optional>

#include "platform/Geometry.h"

namespace platform {

/// 0xRRGGBB.
using Colour = std::uint32_t;

struct Fill {
    Colour colour = 0;
    double opacity = 1;
};

/// Centred on the edge of its shape.
struct Outline {
    Colour colour = 0;
    double width = 1;
};

/// A rectangle, rounded where `cornerSize`, the diameter of its corners, is above 0.
struct Shape {
    Rect rect;
    Fill fill;
    double cornerSize = 0;
    std::optional<Outline> outline = std::nullopt;

    Rect bounds() const { return rect.grown(outline ? outline->width / 2 : 0); }
};

}  // namespace platform
