#pragma once

#include <vector>

#include "platform/display/Node.h"

namespace platform {

/// Opaque pixels, one to a unit, shown unsmoothed. Changes show together, after the running handler.
/// Pixels outside the image are ignored.
class PixelImage final : public Node {
public:
    PixelImage(int columns, int rows, Colour colour);

    Colour pixel(int column, int row) const { return _pixels.at(row * _columns + column) & ~OPAQUE_BITS; }
    void setPixel(int column, int row, Colour colour) { fillRect(column, row, 1, 1, colour); }
    void fillRect(int column, int row, int columns, int rows, Colour colour);
    void fill(Colour colour) { fillRect(0, 0, _columns, _rows, colour); }

private:
    static constexpr Colour OPAQUE_BITS = 0xFF000000;

    void paintContent(QPainter& painter) override;

    int _columns, _rows;
    std::vector<Colour> _pixels;
};

}  // namespace platform
