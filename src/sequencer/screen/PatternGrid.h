#pragma once

#include <functional>

#include "sequencer/screen/Button.h"
#include "sequencer/screen/Light.h"
#include "sequencer/sound/ZeduvezuduSequencer.h"

namespace vorla {

/// The cells, with a light for each row and each beat and the playhead. Every change of a cell is written to the
/// processor's pattern at once, so the two always agree.
class PatternGrid final : public platform::Node {
public:
    /// While `paintingBarred` says so, a drag over the grid changes nothing.
    PatternGrid(ZeduvezuduSequencer& sequencer, std::function<bool()> paintingBarred);

    /// Rebuilds the grid. The columns that both counts share keep their cells.
    void createBeats(int beats);
    void setPattern(const Pattern& pattern);
    void randomise();
    void clearButtons();

    /// Names each row after its note.
    void updateNoteDisplay();
    /// Steps count from 1.
    void showStep(int step);
    /// Centres the grid, narrowing a long loop to fit the screen.
    void resize();

private:
    void mouseDown(const platform::PointerEvent& press);
    void mouseMove(const platform::PointerEvent& move);
    void changePattern(int u, int v, bool value);
    void addColumn(int u);

    ZeduvezuduSequencer& _sequencer;
    std::function<bool()> _paintingBarred;
    /// Holds the cells and the beat lights.
    platform::Node& _columns;
    Light& _movingLight;
    /// Column by column.
    std::vector<Button*> _buttons;
    std::vector<Light*> _lights;
    /// What a drag paints: the state that the last press on a cell gave it.
    bool _selectMode = false;
    platform::Subscription _presses, _moves;
};

}  // namespace vorla
