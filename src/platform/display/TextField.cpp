#include "platform/display/TextField.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

#include "platform/Run.h"
#include "platform/display/NodeItem.h"

namespace platform {
namespace {

constexpr double PADDING = 2;

Qt::Alignment alignmentOf(const TextFormat& format) {
    return format.align == TextFormat::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
}

int plainFlags(const TextFormat& format, bool wrapped) {
    return alignmentOf(format).toInt() | Qt::TextDontClip | Qt::TextIncludeTrailingSpaces |
           (wrapped ? Qt::TextWordWrap : 0);
}

}  // namespace

TextField::TextField(const TextFormat& format, std::string text) : _text(std::move(text)), _format(format) { fit(); }

TextField::~TextField() = default;

void TextField::setText(const std::string& text) {
    if (!_document && text == _text) return;
    _document.reset();
    _text = text;
    fit();
}

void TextField::setHtml(const std::string& html) {
    _document = std::make_unique<QTextDocument>();
    _document->setDocumentMargin(PADDING);
    _document->setDefaultStyleSheet(
        QString("p { margin: 0 } a { color: %1; text-decoration: none }").arg(QColor(_format.colour).name()));
    // Qt drops an empty paragraph unless it is marked as meant.
    _document->setHtml(
        QString::fromStdString(html).replace("<p></p>", "<p style='-qt-paragraph-type: empty'><br/></p>"));
    _text = _document->toPlainText().toStdString();
    _linkClicks = clicked.listen([this](const PointerEvent& click) {
        const std::string address = linkAt(globalToLocal(click.position));
        if (!address.empty()) devices().host.openLink(address);
    });
    fit();
}

std::string TextField::escapeHtml(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped().toStdString();
}

void TextField::setFormat(const TextFormat& format) {
    if (std::exchange(_format, format) != format) fit();
}

void TextField::setBox(double width, std::optional<double> height) {
    _boxWidth = width;
    _boxHeight = height;
    fit();
}

Size TextField::layOut() {
    if (_document) {
        QTextOption option(alignmentOf(_format));
        option.setUseDesignMetrics(true);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        _document->setDefaultTextOption(option);
        _document->setDefaultFont(_format.font());
        _document->setTextWidth(_boxWidth.value_or(-1));
        return {_document->size().width(), _document->size().height()};
    }
    const QRectF room(0, 0, _boxWidth ? *_boxWidth - 2 * PADDING : 0, 0);
    const QRectF needed =
        QFontMetricsF(_format.font())
            .boundingRect(room, plainFlags(_format, _boxWidth.has_value()), QString::fromStdString(_text));
    return {needed.width() + 2 * PADDING, needed.height() + 2 * PADDING};
}

void TextField::fit() {
    const Size needed = layOut();
    const Rect box{0, 0, _boxWidth.value_or(needed.width), _boxHeight.value_or(needed.height)};
    if (_keepsCentre) setX(x() + (bounds().width - box.width) / 2 * scaleX());
    setContentBounds(box);
}

std::string TextField::linkAt(Point local) const {
    return _document ? _document->documentLayout()->anchorAt(toQt(local)).toStdString() : "";
}

Cursor TextField::cursorAt(Point local) const { return linkAt(local).empty() ? Cursor::Arrow : Cursor::Hand; }

void TextField::paintContent(QPainter& painter) {
    if (_boxHeight) painter.setClipRect(toQt(bounds()), Qt::IntersectClip);
    if (_document) {
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, QColor(_format.colour));
        return _document->documentLayout()->draw(&painter, context);
    }
    painter.setFont(_format.font());
    painter.setPen(QColor(_format.colour));
    painter.drawText(toQt(bounds().grown(-PADDING)), plainFlags(_format, _boxWidth.has_value()),
                     QString::fromStdString(_text));
}

}  // namespace platform
