#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Node.h"
#include "platform/display/TextFormat.h"

class QTextDocument;

namespace platform {

/// Text that cannot be selected or edited. Until it is given a box it fits its text, with 2 units of
/// padding on each side, and grows to the right.
class TextField final : public Node {
public:
    explicit TextField(const TextFormat& format, std::string text = "");
    ~TextField() override;

    /// What is shown, without markup, paragraphs on lines of their own.
    const std::string& text() const { return _text; }
    /// Never read as markup.
    void setText(const std::string& text);
    /// Paragraphs, bold, underline and links. A click on a link opens it in the browser.
    void setHtml(const std::string& html);
    /// Makes `text` safe to put into markup, as content or as a quoted attribute.
    static std::string escapeHtml(const std::string& text);

    void setFormat(const TextFormat& format);

    /// Wraps words at `width`; without a `height` the field grows downwards.
    void setBox(double width, std::optional<double> height = std::nullopt);
    /// From now on a change of text leaves the field's horizontal centre where it is.
    void keepCentre() { _keepsCentre = true; }

    Cursor cursorAt(Point local) const override;

private:
    void paintContent(QPainter& painter) override;
    Size layOut();
    void fit();
    std::string linkAt(Point local) const;

    std::string _text;
    /// Only for markup: a long list of buttons would take too long to build with a document for each label.
    std::unique_ptr<QTextDocument> _document;
    TextFormat _format;
    std::optional<double> _boxWidth, _boxHeight;
    bool _keepsCentre = false;
    Subscription _linkClicks;
};

}  // namespace platform
