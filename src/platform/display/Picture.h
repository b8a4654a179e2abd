#pragma once

#include <memory>
#include <string>

#include "platform/display/Node.h"

class QImage;
class QSvgRenderer;

namespace platform {

/// One of the app's SVG pictures, rendered once at the resolution at which it is shown.
class Picture final : public Node {
public:
    /// Starts at the picture's own size.
    explicit Picture(const std::string& assetPath);
    ~Picture() override;

    /// Stretches the picture, each side on its own.
    void setSize(Size size);

private:
    void paintContent(QPainter& painter) override;

    std::unique_ptr<QSvgRenderer> _artwork;
    std::unique_ptr<QImage> _rendered;
};

}  // namespace platform
