#include "platform/display/TextFormat.h"

#include <QFont>
#include <QFontDatabase>

namespace platform {

QFont TextFormat::font() const {
    static const QString FAMILY = QFontDatabase::hasFamily("Verdana") ? "Verdana" : "DejaVu Sans";
    QFont font(FAMILY);
    font.setPixelSize(size);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

}  // namespace platform
