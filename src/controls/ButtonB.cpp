/*
 * Keeps two faces on top of each other, one for each state, and switches between them by
 * visibility alone. Each face has its own label, so text and format changes go to both. The size
 * is settled once, in the constructor, and draw() repaints at that size.
 */
#include "controls/ButtonB.h"

#include "controls/Style.h"
#include "platform/Int32.h"

namespace vorla {
namespace {

constexpr double TEXT_MARGIN = 5;
constexpr int NORMAL_HEIGHT = 30;
constexpr int SMALL_HEIGHT = 25;

}  // namespace

ButtonB::ButtonB(const std::string& text, int fontSize, int width)
    : _text(text),
      _fontSize(fontSize),
      _selectedBtn{add(), Role::SelectedFace, Role::SelectedText},
      _unselectedBtn{add(), Role::ButtonFace, Role::ButtonText} {
    // An empty text creates no labels and leaves both the default size and the null label pointers
    // that the other methods test for.
    if (!text.empty()) {
        for (Face* face : {&_selectedBtn, &_unselectedBtn}) {
            face->label = &face->node.addAt<platform::TextField>(
                {TEXT_MARGIN, TEXT_MARGIN}, platform::TextFormat{fontSize, colourOf(face->ink)}, text);
            face->label->keepCentre();
        }
        // Measured on one label only, since both hold the same text and font: a label 40 wide
        // gives 40 + 2 * 5 = 50. The height depends on the font size alone.
        _width = width == FITTED_WIDTH ? platform::toInt32(_unselectedBtn.label->width() + 2 * TEXT_MARGIN) : width;
        _height = fontSize == SMALL_FONT ? SMALL_HEIGHT : NORMAL_HEIGHT;
    }
    setTakesPointerWhole(true);
    setHandCursor(true);
    draw();
}

void ButtonB::setSelected(bool selected) {
    _selected = selected;
    _selectedBtn.node.setVisible(selected);
    _unselectedBtn.node.setVisible(!selected);
}

void ButtonB::setText(const std::string& text, bool html) {
    for (const Face* face : {&_selectedBtn, &_unselectedBtn}) {
        // A button built without a text has no label to write to, so the call changes nothing
        // there.
        if (face->label) html ? face->label->setHtml(text) : face->label->setText(text);
    }
}

void ButtonB::draw() {
    for (const Face* face : {&_selectedBtn, &_unselectedBtn}) {
        face->node.clearDrawing();
        face->node.draw(roundedFace({static_cast<double>(_width), static_cast<double>(_height)}, face->fill));
        if (face->label) face->label->setFormat({_fontSize, colourOf(face->ink)});
    }
    setText(_text);
    // Also hides the selected face for the first time, when the constructor calls draw().
    setSelected(_selected);
}

}  // namespace vorla
