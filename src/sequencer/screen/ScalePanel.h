/*
 * A panel of controls that change the sequencer's scale settings and refresh the grid's note names
 * after each change.
 */
#pragma once

#include "controls/ButtonRow.h"
#include "sequencer/screen/Keyboard.h"
#include "sequencer/screen/PatternGrid.h"

namespace vorla {

/// Root, octave, mode and scale: the controls that choose the rows' notes.
class ScalePanel final : public platform::Node {
public:
    ScalePanel(ButtonActions& actions, ZeduvezuduSequencer& sequencer, PatternGrid& grid);

    void apply(const ScaleSettings& settings);

private:
    void addOctaveColumn(ButtonActions& actions, double x);
    void changeKey(int rootCode);
    void updateKey(Mode mode);
    void updateNotes(Scale scale);
    void updateOctave(int dir);
    void showSettings();

    // The sequencer and the grid are not owned and must outlive the panel.
    ZeduvezuduSequencer& _sequencer;
    PatternGrid& _grid;
    Keyboard& _keyboard;
    // Null until the constructor has run addOctaveColumn().
    platform::TextField* _octaveText = nullptr;
    ButtonGroup<Mode> _modeButtons;
    ButtonGroup<Scale> _scaleButtons;
    // The listener calls back into this panel, so the subscription is kept as its member.
    platform::Subscription _keyChanges;
};

}  // namespace vorla
