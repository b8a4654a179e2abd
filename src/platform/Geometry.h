/*
 * Plain value types for positions, sizes and rectangles, with the rectangle arithmetic that bounds
 * are built from; y grows from top to bottom.
 */
#pragma once

#include <algorithm>

namespace platform {

struct Point {
    double x = 0, y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0, height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    // A negative size counts as empty too, so a rectangle that grown() shrank past nothing is
    // ignored by united().
    bool empty() const { return width <= 0 || height <= 0; }

    /// The right and bottom edges belong to the neighbour.
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }

    Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    /// The smallest rectangle around both; an empty one adds nothing.
    Rect united(const Rect& other) const {
        // Without these two checks a default rectangle would pull the union to the origin.
        if (empty()) return other;
        if (other.empty()) return *this;
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        // Spans 0 to 10 and 5 to 25 give left 0 and width 25 - 0 = 25.
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace platform
