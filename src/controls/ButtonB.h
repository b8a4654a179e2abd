#pragma once

#include "platform/display/TextField.h"
#include "state/Config.h"

namespace vorla {

/// The app's text button, with a normal and a selected face. It takes the pointer as one piece.
class ButtonB final : public platform::Node {
public:
    static constexpr int NORMAL_FONT = 15;
    static constexpr int SMALL_FONT = 12;
    static constexpr int FITTED_WIDTH = 999;

    /// Without a text the button is a 20 by 20 square.
    explicit ButtonB(const std::string& text = "", int fontSize = NORMAL_FONT, int width = FITTED_WIDTH);

    bool selected() const { return _selected; }
    void setSelected(bool selected);

    /// The faces keep their size, and the new text is centred where the old one was.
    void setText(const std::string& text, bool html = false);

    /// Takes the current scheme's colours, and goes back to the text given at construction.
    void draw();

private:
    struct Face {
        platform::Node& node;
        Role fill, ink;
        platform::TextField* label = nullptr;
    };

    std::string _text;
    int _fontSize;
    int _width = 20, _height = 20;
    bool _selected = false;
    Face _selectedBtn, _unselectedBtn;
};

}  // namespace vorla
