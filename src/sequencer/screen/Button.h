#pragma once

#include "sequencer/screen/Tile.h"

namespace vorla {

/// A cell of the pattern grid, in column `u` and row `v`. The grid handles its input.
class Button final : public Tile {
public:
    Button(int u, int v) : Tile(Role::CellOff, Role::CellOn), _u(u), _v(v) { setHandCursor(true); }

    int u() const { return _u; }
    int v() const { return _v; }

private:
    int _u, _v;
};

}  // namespace vorla
