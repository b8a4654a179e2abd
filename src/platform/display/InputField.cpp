/*
 * Puts a QLineEdit into the scene through a graphics proxy and filters what the user enters with a
 * validator. The validator repairs the text in place, so a paste with some forbidden characters
 * still delivers the rest. Limits count whole characters, which is why texts pass through UTF-32
 * on the way.
 */
#include "platform/display/InputField.h"

#include <QGraphicsProxyWidget>
#include <QLineEdit>
#include <QValidator>

#include "platform/display/NodeItem.h"

namespace platform {
namespace {

/// Drops what may not be entered. The editor's own maximum counts UTF-16 units and would cut an emoji in two.
class LimitsValidator final : public QValidator {
public:
    explicit LimitsValidator(const InputField::Limits& limits)
        : _maxChars(limits.maxChars), _allowed(QString::fromStdString(limits.allowed).toStdU32String()) {}

    State validate(QString& input, int& caret) const override {
        // Whatever was just entered ends at the caret; what follows it has passed before.
        std::u32string head = input.left(caret).toStdU32String();
        const QString tail = input.mid(caret);
        // With a maximum of 10 and 4 characters after the caret, 6 are left for the head. A long
        // paste loses its own end, not the text behind it.
        const auto room = _maxChars - std::ssize(tail.toStdU32String());
        // A negative room would become a huge unsigned length below and lift the limit.
        if (room < 0) return Invalid;
        // Filtered before it is cut, so that forbidden characters use up no room: "1-2-3" with
        // digits allowed and room for 3 gives "123", not "12".
        std::erase_if(head, [this](char32_t character) { return !allows(character); });
        const QString kept = QString::fromStdU32String(head.substr(0, static_cast<std::size_t>(room)));
        input = kept + tail;
        // Qt counts the caret in UTF-16 units, so an emoji takes 1 from the limit but moves the
        // caret by 2.
        caret = static_cast<int>(kept.size());
        return Acceptable;
    }

private:
    bool allows(char32_t character) const {
        if (!_allowed.empty()) return _allowed.find(character) != std::u32string::npos;
        const QChar::Category category = QChar::category(character);
        return category != QChar::Other_Control && category != QChar::Separator_Line &&
               category != QChar::Separator_Paragraph;
    }

    int _maxChars;
    std::u32string _allowed;
};

}  // namespace

InputField::InputField(Size size, const TextFormat& format, const Limits& limits)
    : _proxy(std::make_unique<QGraphicsProxyWidget>(&item())) {
    draw({.rect = {0, 0, size.width, size.height}, .fill = {.opacity = 0}, .outline = Outline{format.colour}});

    auto editor = std::make_unique<QLineEdit>();
    auto validator = std::make_unique<LimitsValidator>(limits);
    editor->setValidator(validator.get());
    // The editor does not own a validator set on it. As its child, the validator is deleted along
    // with it.
    validator.release()->setParent(editor.get());

    QPalette palette = editor->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Window, Qt::transparent);
    palette.setColor(QPalette::Text, QColor(format.colour));
    editor->setPalette(palette);
    editor->setFont(format.font());
    editor->setFrame(false);
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    editor->setFixedSize(QSizeF(size.width, size.height).toSize());
    editor->unsetCursor();
    // The proxy owns the editor from here on.
    _proxy->setWidget(editor.release());
}

// Defined here because deleting the proxy needs its complete type, which the header only declares.
InputField::~InputField() = default;

// The cast holds as long as the constructor's editor is the only widget ever given to the proxy.
QLineEdit& InputField::editor() const { return *static_cast<QLineEdit*>(_proxy->widget()); }

std::string InputField::text() const { return editor().text().toStdString(); }

void InputField::setText(const std::string& text) { editor().setText(QString::fromStdString(text)); }

void InputField::focus() {
    _proxy->setFocus();
    // Plain keys reach the editor without this, but not what a dead key or an input method composes.
    editor().setFocus();
    editor().selectAll();
}

}  // namespace platform
