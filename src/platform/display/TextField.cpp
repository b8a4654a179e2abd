#include "platform/display/TextField.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

#include "platform/Run.h"
#include "platform/display/NodeItem.h"

namespace platform {
namespace {

constexpr double PADDING = 2;

}  // namespace

TextField::TextField(const TextFormat& format, const std::string& text) : _document(std::make_unique<QTextDocument>()) {
    _document->setUndoRedoEnabled(false);
    _document->setDocumentMargin(PADDING);
    setFormat(format);
    setText(text);
}

TextField::~TextField() = default;

std::string TextField::text() const { return _document->toPlainText().toStdString(); }

void TextField::setText(const std::string& text) {
    _document->setPlainText(QString::fromStdString(text));
    fit();
}

void TextField::setHtml(const std::string& html) {
    _document->setDefaultStyleSheet(
        QString("p { margin: 0 } a { color: %1; text-decoration: none }").arg(QColor(_format.colour).name()));
    // Qt drops an empty paragraph unless it is marked as meant.
    _document->setHtml(
        QString::fromStdString(html).replace("<p></p>", "<p style='-qt-paragraph-type: empty'><br/></p>"));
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
    _format = format;
    QTextOption option(format.align == TextFormat::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
    option.setUseDesignMetrics(true);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    _document->setDefaultTextOption(option);
    _document->setDefaultFont(format.font());
    fit();
}

void TextField::setBox(double width, std::optional<double> height) {
    _document->setTextWidth(width);
    _boxHeight = height;
    fit();
}

void TextField::fit() {
    const QSizeF size = _document->size();
    if (_keepsCentre) setX(x() + (bounds().width - size.width()) / 2 * scaleX());
    setContentBounds({0, 0, size.width(), _boxHeight.value_or(size.height())});
}

std::string TextField::linkAt(Point local) const {
    return _document->documentLayout()->anchorAt(toQt(local)).toStdString();
}

Cursor TextField::cursorAt(Point local) const { return linkAt(local).empty() ? Cursor::Arrow : Cursor::Hand; }

void TextField::paintContent(QPainter& painter) {
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, QColor(_format.colour));
    if (_boxHeight) painter.setClipRect(toQt(bounds()), Qt::IntersectClip);
    _document->documentLayout()->draw(&painter, context);
}

}  // namespace platform
