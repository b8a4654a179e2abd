#include "platform/display/Picture.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/Run.h"
#include "platform/display/NodeItem.h"

namespace platform {

Picture::Picture(const std::string& assetPath) : _rendered(std::make_unique<QImage>()) {
    const ByteBuffer file = devices().host.asset(assetPath);
    _artwork = std::make_unique<QSvgRenderer>(QByteArrayView(file.bytes()).toByteArray());
    if (!_artwork->isValid()) throw std::runtime_error("Cannot read the picture " + assetPath);
    const QSizeF size = _artwork->defaultSize();
    setSize({size.width(), size.height()});
}

Picture::~Picture() = default;

void Picture::setSize(Size size) { setContentBounds({0, 0, size.width, size.height}); }

void Picture::paintContent(QPainter& painter) {
    const QRectF area = toQt(bounds());
    const QSize pixels = painter.deviceTransform().mapRect(area).size().toSize();
    if (pixels.isEmpty()) return;
    if (_rendered->size() != pixels) {
        *_rendered = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        _rendered->fill(Qt::transparent);
        QPainter renderer(_rendered.get());
        _artwork->render(&renderer);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, *_rendered);
}

}  // namespace platform
