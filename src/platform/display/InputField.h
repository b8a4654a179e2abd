#pragma once

#include <memory>
#include <string>

#include "platform/display/Node.h"
#include "platform/display/TextFormat.h"

class QGraphicsProxyWidget;
class QLineEdit;

namespace platform {

/// One editable line with a border in the colour of its text.
class InputField final : public Node {
public:
    /// What the user may type or paste.
    struct Limits {
        /// In characters, not bytes.
        int maxChars;
        /// Every character allowed; empty allows all.
        std::string allowed = {};
    };

    InputField(Size size, const TextFormat& format, const Limits& limits);
    ~InputField() override;

    std::string text() const;
    void setText(const std::string& text);

    /// Takes the keyboard, with the text selected so that typing replaces it.
    void focus();

    Cursor cursorAt(Point /*local*/) const override { return Cursor::Text; }

private:
    QLineEdit& editor() const;

    std::unique_ptr<QGraphicsProxyWidget> _proxy;
};

}  // namespace platform
