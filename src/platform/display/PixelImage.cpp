#include "platform/display/PixelImage.h"

#include <QImage>
#include <QPainter>

#include "platform/display/NodeItem.h"

namespace platform {

PixelImage::PixelImage(int columns, int rows, Colour colour)
    : _columns(columns), _rows(rows), _pixels(static_cast<std::size_t>(columns) * rows, colour | OPAQUE_BITS) {
    setContentBounds({0, 0, static_cast<double>(columns), static_cast<double>(rows)});
}

void PixelImage::fillRect(int column, int row, int columns, int rows, Colour colour) {
    for (int y = std::max(row, 0); y < std::min(row + rows, _rows); ++y) {
        for (int x = std::max(column, 0); x < std::min(column + columns, _columns); ++x) {
            _pixels[y * _columns + x] = colour | OPAQUE_BITS;
        }
    }
    item().update();
}

void PixelImage::paintContent(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawImage(0, 0,
                      QImage(reinterpret_cast<const uchar*>(_pixels.data()), _columns, _rows, QImage::Format_RGB32));
}

}  // namespace platform
