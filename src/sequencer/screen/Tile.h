#pragma once

#include "controls/Style.h"
#include "platform/display/Node.h"

namespace vorla {

/// A square of the grid that is on or off: what cells and lights have in common.
class Tile : public platform::Node {
public:
    bool selected() const { return _selected; }

    void setSelected(bool selected) {
        if (std::exchange(_selected, selected) != selected) redraw();
    }

protected:
    Tile(Role off, Role on) : _off(off), _on(on) { redraw(); }

private:
    void redraw() {
        clearDrawing();
        draw(roundedFace({30, 30}, _selected ? _on : _off));
    }

    Role _off, _on;
    bool _selected = false;
};

}  // namespace vorla
